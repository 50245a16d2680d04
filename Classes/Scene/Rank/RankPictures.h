#pragma once

// What the online screens share: the pictures by which they show a player (a value that has no picture leaves the
// sprite as it is), and the way their panels come in.

#include "Prelude.h"

inline constexpr int kHeadCount = 6;
inline constexpr int kLadderLevelCount = 6;
inline constexpr int kMedalCount = 3;
/// Lists show no place beyond this one, and no award is paid for it.
inline constexpr int kLastRankedPlace = 200;

void showHead(Sprite& sprite, int head);
void showLadderLevel(Sprite& sprite, int level);
void showMedal(Sprite& sprite, int place);
/// The large gold digits of places and match scores, anchored at their centre.
Label* createPlaceDigits(int number);
/// "HH:MM:SS", with as many digits as the hours need, and never below zero.
std::string countDownText(std::int64_t seconds);

/// Puts the panel a screen's width to one side and, after the delay, brings it back a little past its place and back.
/// `direction` is 1 to come in from the left and -1 from the right.
void slideIn(Node& panel, float direction, float delaySeconds = 0);
