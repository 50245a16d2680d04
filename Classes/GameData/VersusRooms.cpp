/*
 * Reaches the play counter of a room through tables of member pointers into GameData, in room
 * order; the index goes straight into the table, so callers must pass 0 to 3.
 */
#include "GameData/VersusRooms.h"

int playsLeftInRoom(int room)
{
    constexpr std::array kGetters{&GameData::GetDuizhan1LeftNum, &GameData::GetDuizhan2LeftNum,
                                  &GameData::GetDuizhan3LeftNum, &GameData::GetDuizhan4LeftNum};
    return (GameData::getInstance()->*kGetters[room])();
}

void setPlaysLeftInRoom(int room, int plays)
{
    constexpr std::array kSetters{&GameData::SetDuizhan1LeftNum, &GameData::SetDuizhan2LeftNum,
                                  &GameData::SetDuizhan3LeftNum, &GameData::SetDuizhan4LeftNum};
    (GameData::getInstance()->*kSetters[room])(plays);
}
