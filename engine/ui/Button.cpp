/*
 * Draws a button's pressed and disabled looks over an ordinary widget. The shade is set when the
 * press changes, while the shrinking and the choice of picture are worked out afresh at each
 * drawing.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kPressedShade{215, 210, 225};

} // namespace

Button* Button::create(std::string_view picture, std::string_view pressed, std::string_view disabled)
{
    auto* button = make<Button>();
    button->setPictures(picture, pressed, disabled);
    return button;
}

void Button::setPictures(std::string_view picture, std::string_view pressed, std::string_view disabled)
{
    showPicture(pictureNamed(picture));
    m_pressedPicture = pictureNamed(pressed);
    m_disabledPicture = pictureNamed(disabled);
}

void Button::pressChanged()
{
    setShade(isPressed() ? kPressedShade : kWhite);
}

void Button::drawTree(Renderer& renderer, const Transform& toWorld)
{
    // Half of what shrinking takes off goes to each side, so the middle stays put: a width of 100
    // gives an inset of 3, and x = 50 lands on 50 * 0.94 + 3 = 50.
    const Vec2 inset = size().center() * (1 - kPressedScale);
    const Transform shrink{kPressedScale, 0, 0, kPressedScale, inset.x, inset.y};
    Widget::drawTree(renderer, isPressed() ? toWorld * shrink : toWorld);
}

void Button::draw(Renderer& renderer, const Transform& toWorld)
{
    // Disabled wins over pressed when both apply.
    if (m_disabledPicture && !(isEnabled() && isBright()))
        drawPicture(renderer, toWorld, *m_disabledPicture, size(), false);
    else if (m_pressedPicture && isPressed())
        drawPicture(renderer, toWorld, *m_pressedPicture, size(), !isBright());
    else
        Widget::draw(renderer, toWorld);
}

} // namespace engine
