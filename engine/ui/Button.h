#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shrinks and darkens while pressed, children too, without touching its own scale or colour.
class Button : public Widget {
public:
    Button() { setTouchEnabled(true); }
    /// Without a picture it is an invisible area of whatever size it is given.
    static Button* create(std::string_view picture = {}, std::string_view pressed = {}, std::string_view disabled = {});
    /// The last picture shows while the button is disabled or not bright.
    void setPictures(std::string_view picture, std::string_view pressed = {}, std::string_view disabled = {});

protected:
    void pressChanged() override;
    void drawTree(Renderer& renderer, const Transform& toWorld) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<SpriteFrame> m_pressedPicture;
    RefPtr<SpriteFrame> m_disabledPicture;
};

} // namespace engine
