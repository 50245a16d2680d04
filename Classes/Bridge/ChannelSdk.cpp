/*
 * Passes requests to the shell that currentShell returns at that moment, so a change of shell
 * takes effect with the next call.
 */
#include "Bridge/ChannelSdk.h"

#include "Bridge/CurrentShell.h"
#include "utils/Singleton.h"

ChannelSdk* ChannelSdk::getInstance()
{
    static std::unique_ptr<ChannelSdk> instance;
    return madeOnFirstUse(instance);
}

void ChannelSdk::FinishGame()
{
    currentShell().finishGame();
}

void ChannelSdk::MoreGame()
{
    currentShell().showMoreGames();
}

bool ChannelSdk::isMusic()
{
    return currentShell().isMusicPlaying();
}
