#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Scroller;

/// A node that can be pressed while it is enabled and it and all its ancestors are visible. It is anchored at its
/// centre and as large as its picture until it is given a size. Pictures are named as for `Sprite`: a frame of a
/// loaded sheet, or else a file.
class Widget : public Node {
public:
    Widget();

    void setOnClick(std::function<void(Node* sender)> handler) { m_onClick = std::move(handler); }
    /// Does what a click does.
    virtual void activate();
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isBright() const { return m_bright; }
    /// Not bright means drawn grey.
    void setBright(bool bright) { m_bright = bright; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// On for buttons, check boxes, fields and scrolling views; off for images and panels.
    void setTouchEnabled(bool enabled);
    /// On by default. An enclosing scroll view follows a drag either way.
    void setSwallowsTouches(bool swallows);
    /// A finger is on it, and lifting that finger would click.
    bool isPressed() const { return m_pressed; }

    void setSlice(Slice slice) { m_slice = slice; }
    void setSize(Size size) override;
    std::string_view pictureName() const override;
    void onExit() override;

protected:
    /// The custom event that goes out whenever a widget takes a touch.
    static constexpr std::string_view kTouchedEvent = "engine.widgetTouched";

    /// Null for the empty name.
    static SpriteFrame* pictureNamed(std::string_view name);
    void showPicture(SpriteFrame* picture);
    SpriteFrame* picture() const { return m_picture; }
    Slice slice() const { return m_slice; }
    /// Ignored once the widget has been given a size.
    void setNaturalSize(Size size);

    virtual void pressChanged() {}
    void draw(Renderer& renderer, const Transform& toWorld) override;
    void drawPicture(Renderer& renderer, const Transform& toWorld, const SpriteFrame& picture, Size size,
                     bool grey) const;

private:
    bool takesTouches() const { return m_touchEnabled && m_enabled && isShown(); }
    bool isHit(Vec2 location) const;
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void letGo();
    void setPressed(bool pressed);

    std::function<void(Node*)> m_onClick;
    RefPtr<SpriteFrame> m_picture;
    Slice m_slice;
    RefPtr<InputListener> m_listener;
    /// The scrolling views that follow the touch in hand, innermost first.
    std::vector<RefPtr<Scroller>> m_followers;
    bool m_touched = false;
    bool m_dragged = false;
    bool m_pressed = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_hasOwnSize = false;
};

} // namespace engine
