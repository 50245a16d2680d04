/*
 * Plays the coin sound for a kind, where kind 1 takes the first entry of the list.
 */
#include "utils/SoundMgr.h"

#include "GameData/GameData.h"

void SoundMgr::playCoinSound(int& out, int kind)
{
    constexpr std::array sounds{"m_get_star_04.mp3", "m_get_star_05.mp3", "m_get_star_06.mp3"};
    out = 0;
    if (kind >= 1 && kind <= std::ssize(sounds))
        GameData::getInstance()->playSound(sounds[kind - 1]);
}
