/*
 * Sets out what each versus room costs and pays, in a table whose order matches the play counters'
 * accessors, so that one index from roomOf() serves both.
 */
#pragma once

#include "GameData/Money.h"

#include <array>
#include <string_view>

struct VersusRoom {
    Money price;
    Money award;
    // Equal to `award` in the first and third rooms and twice it in the others, such as 5176
    // against 2588.
    Money vipAward;
    std::string_view shortfallTip;

    /// What a win pays this player.
    Money awardNow() const { return GameData::getInstance()->getVip() >= 1 ? vipAward : award; }
};

inline constexpr int kVersusLives = 2;
inline constexpr std::array kVersusRooms{
    VersusRoom{.price = gold(188), .award = gold(388), .vipAward = gold(388), .shortfallTip = "gold_hp_Duizhan1"},
    VersusRoom{.price = gold(1088), .award = gold(2588), .vipAward = gold(5176), .shortfallTip = "gold_hp_Duizhan2"},
    VersusRoom{
        .price = diamonds(6), .award = diamonds(10), .vipAward = diamonds(10), .shortfallTip = "gold_hp_Duizhan3"},
    VersusRoom{
        .price = diamonds(30), .award = diamonds(42), .vipAward = diamonds(84), .shortfallTip = "gold_hp_Duizhan4"},
};

// Rooms count from 0.
constexpr int roomOf(int mode)
{
    // The modes must be numbered consecutively from VersusRoom1 for the result to index the table.
    return mode - GameMode::VersusRoom1;
}
int playsLeftInRoom(int room);
void setPlaysLeftInRoom(int room, int plays);
