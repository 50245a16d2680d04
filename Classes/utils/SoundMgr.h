#pragma once

#include "utils/Singleton.h"

class SoundMgr : public CSingleton<SoundMgr> {
public:
    /// Coin kinds 1 to 3 have a sound. `out` becomes 0.
    void playCoinSound(int& out, int kind);
};
