#include "GameData/VersusRooms.h"

bool Money::isCovered() const
{
    GameData& progress = *GameData::getInstance();
    return (isDiamonds ? progress.getdiamond() : progress.getGold()) >= amount;
}

void Money::pay() const
{
    Money{isDiamonds, -amount}.grant();
}

void Money::grant() const
{
    if (isDiamonds)
        GameData::getInstance()->addDiamond(amount);
    else
        GameData::getInstance()->addGold(amount);
}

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
