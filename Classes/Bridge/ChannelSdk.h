#pragma once

#include "Bridge/Pay_SDK.h"

class ChannelSdk {
public:
    static ChannelSdk* getInstance();

    /// Asks the shell to end the game.
    void FinishGame();
    void MoreGame();
    bool isMusic();

    Pay_SDK m_paySdk;
};
