#pragma once

// The pictures by which the online screens show a player. A value that has no picture leaves the sprite as it is.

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
