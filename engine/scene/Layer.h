#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the design area, placed by its corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }

    /// Sends touches to the `onTouch...` members. A claimed touch is swallowed unless told otherwise.
    void setTouchEnabled(bool enabled);
    void setSwallowsTouches(bool swallows);
    /// Sends keys to `onKeyReleased`.
    void setKeypadEnabled(bool enabled);

    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    virtual void onKeyReleased(Key) {}

private:
    RefPtr<InputListener> m_touchListener;
    RefPtr<InputListener> m_keyListener;
    bool m_swallowsTouches = true;
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

} // namespace engine
