#pragma once

#include "tests/support/GameSession.h"
#include "tests/support/Trial.h"

/// Plays as a careless player would: mostly taps on buttons, also blind taps, drags, the back key and trips to the
/// background, some of them long.
class RandomPlayer : public Trial {
protected:
    /// One input, and a moment after it.
    void giveOneInput(GameSession& game);

private:
    engine::Vec2 anywhere();
    /// Blind taps would seldom meet a button.
    engine::Vec2 anyButton();
};
