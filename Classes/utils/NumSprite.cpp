/*
 * Builds a number as a row of digit pictures under one holder sprite, by formatting the value as
 * text and choosing a picture for each character.
 */
#include "utils/NumSprite.h"

#include "Scene/Common/Screen.h"

namespace {

// The default case serves SmallWhite, TwoDigits and unknown styles alike.
std::string digitFrame(char digit, int style)
{
    switch (style) {
    case NumStyle::Blue:
        return formatText("A_%c.png", digit);
    case NumStyle::LargeGold:
        return formatText("b_%c.png", digit);
    case NumStyle::White:
        return formatText("c_%c.png", digit);
    case NumStyle::SmallGold:
        return formatText("d_%c.png", digit);
    default:
        return formatText("e_%c.png", digit);
    }
}

} // namespace

Sprite* NumSprite::create(int value, int style)
{
    Sprite* holder = Sprite::create();
    if (value < 0)
        return holder;

    int count = 0;
    // TwoDigits pads 7 to "07" but leaves 123 at three digits.
    for (const char character : formatText(style == NumStyle::TwoDigits ? "%02d" : "%d", value)) {
        Sprite& digit = addSprite(*holder, digitFrame(character, style));
        digit.setAnchor(kAnchorBottomLeft);
        // Relies on pictures of one width: at 20 wide, three digits stand at 0, 20 and 40, and the
        // holder ends up 60 wide.
        digit.setX(digit.width() * count++);
        holder->setSize({digit.width() * count, 0});
    }
    return holder;
}

Sprite* NumSprite::createWithX(int value, int style)
{
    Sprite* number = create(value, style);
    addSprite(*number, "xxxx.png", {-10, 20});
    return number;
}
