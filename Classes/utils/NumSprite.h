#pragma once

#include "Prelude.h"

/// The digit sets, whose sheets the menus have loaded.
namespace NumStyle {
enum : int {
    Blue = 1,
    LargeGold,
    White,
    SmallGold,
    SmallWhite,
    /// Small and white, with a leading zero.
    TwoDigits = 100,
};
}

/// A number in digit pictures, which stand centred on the sprite's position. A negative one is empty.
class NumSprite {
public:
    static Sprite* create(int value, int style);
    /// With a multiplication sign in front, which a negative value keeps.
    static Sprite* createWithX(int value, int style);
};
