#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Input.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Activity;
class Renderer;

/// An element of the scene graph. Children are placed from their parent's bottom-left corner, with y up, and drawn
/// by z-order and then by arrival, those below zero behind their parent.
class Node : public Ref {
public:
    using Children = std::vector<RefPtr<Node>>;

    Node();
    ~Node() override;
    static Node* create() { return make<Node>(); }
    /// How many nodes exist, for leak checks.
    static int liveCount();

    /// Set-up that may add children or fail; `make` runs it.
    virtual bool init() { return true; }
    /// Overrides call the base, which marks the node and passes the news on to its children.
    virtual void onEnter();
    virtual void onExit();
    bool isOnStage() const { return m_onStage; }

    // Identity

    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// A number for the game's own use.
    int userValue() const { return m_userValue; }
    void setUserValue(int value) { m_userValue = value; }
    /// The file or frame that the node shows, by which test scripts can find it.
    virtual std::string_view pictureName() const { return {}; }

    // Tree

    /// Returns the child. Null is ignored; a node that has a parent is taken from it.
    template <std::derived_from<Node> T>
    T* addChild(T* node)
    {
        if (node)
            container().attach(*node);
        return node;
    }
    template <std::derived_from<Node> T>
    T* addChild(T* node, int zOrder)
    {
        if (node)
            node->setZOrder(zOrder);
        return addChild(node);
    }
    template <std::derived_from<Node> T>
    T* addChild(T* node, int zOrder, int tag)
    {
        if (node)
            node->setTag(tag);
        return addChild(node, zOrder);
    }

    /// Also stops the actions and timers of the node and all below it. The node lives to the end of the frame.
    void removeFromParent();
    /// As `removeFromParent`, but actions and timers go on when the node is next on stage.
    void detachFromParent();
    void removeAllChildren();
    void removeChildByTag(int tag);
    void removeChildByName(std::string_view name);

    Node* parent() const { return m_parent; }
    /// In drawing order. Copy the list if the loop adds or removes children.
    const Children& children() { return container().ownChildren(); }
    /// The direct children, even of a node that keeps its content in an inner container.
    const Children& ownChildren();

    /// Null when there is no such child or it has another type.
    template <class T = Node>
    T* childByName(std::string_view name)
    {
        return dynamic_cast<T*>(findByName(name));
    }
    template <class T = Node>
    T* childByTag(int tag)
    {
        return dynamic_cast<T*>(findByTag(tag));
    }
    /// A child that must exist, by name or by a path such as "panel/title". A missing one is logged, and an empty
    /// node that lives as long as this one stands in for it.
    template <class T = Node>
    T& child(std::string_view path)
    {
        if (auto* found = dynamic_cast<T*>(findByPath(path)))
            return *found;
        T* standIn = make<T>();
        keepStandIn(*standIn, path);
        return *standIn;
    }

    int zOrder() const { return m_zOrder; }
    /// A new z-order puts the node last among its equals.
    void setZOrder(int zOrder);

    // Placement

    Vec2 position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }
    /// The point of the node that stands at its position and about which it turns, as shares of its size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    virtual void setSize(Size size) { m_size = size; }
    float scale() const { return m_scale.x; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { m_scale = {scaleX, scaleY}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation.z; }
    void setRotation(float degrees) { setRotation3D({m_rotation.x, m_rotation.y, degrees}); }
    /// Turns about x and y show as foreshortening.
    Vec3 rotation3D() const { return m_rotation; }
    void setRotation3D(Vec3 degrees);
    /// Looks at the node from `zAngle` degrees off straight ahead, in the direction `xAngle`.
    void setCameraAngles(float zAngle, float xAngle);
    /// Toward the viewer, which makes the node look larger. It has no bearing on the drawing order.
    void setDepth(float depth) { m_depth = depth; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// In the parent's coordinates.
    Rect boundingBox() const { return toParentTransform().apply(Rect{{}, m_size}); }
    Rect worldBox() const { return toWorldTransform().apply(Rect{{}, m_size}); }

    // Appearance

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Where the window has another shape than the design area, this node's own picture (not its children's) goes on
    /// past these sides of the design area to the window's edges, wherever it reaches them: a backdrop or a dimmer, so
    /// that no bare bars show. Its border pixels are drawn on outwards.
    Edges reachedEdges() const { return m_reachedEdges; }
    void setReachedEdges(Edges edges) { m_reachedEdges = edges; }
    /// This node and all below it are seen past the design area too, where the window reaches, rather than cut off
    /// at its edge: a world that goes on there.
    void setShownPastDesignArea(bool shown) { m_shownPastDesignArea = shown; }
    bool isShownPastDesignArea() const { return m_shownPastDesignArea; }
    /// This node and all its ancestors are visible.
    bool isShown() const;
    int opacity() const { return m_color.a; }
    /// Clamped to 0..255.
    void setOpacity(int opacity);
    Color color() const { return m_color.withAlpha(255); }
    /// The tint; its alpha is ignored.
    void setColor(Color color);
    /// Whether the children take on this node's opacity or tint. Off, except in layouts and widgets.
    void setCascadeOpacity(bool cascade);
    void setCascadeColor(bool cascade);
    /// Tint and opacity with what the ancestors pass down.
    Color displayedColor() const { return m_displayedColor; }

    // Actions and timers count only while the node is on stage and not paused.

    void runAction(Action action);
    bool hasAction(int tag) const;
    int actionCount() const;
    void stopAction(int tag);
    void stopAllActions();

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// A key that is already scheduled gets the new interval and keeps the time it has counted. The callback is given
    /// the seconds since it last ran.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void(float)> callback);
    /// Fires even while the director is paused.
    void scheduleOnceUnpaused(std::string_view key, float delay, std::function<void(float)> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Stops the timers and the per-frame update.
    void unscheduleAll();

    template <class T>
    void schedule(void (T::*member)(float), float interval)
    {
        schedule(timerKey(member), interval, bound(member));
    }
    template <class T>
    void scheduleOnce(void (T::*member)(float), float delay)
    {
        scheduleOnce(timerKey(member), delay, bound(member));
    }
    template <class T>
    void unschedule(void (T::*member)(float))
    {
        unschedule(timerKey(member));
    }
    template <class T>
    bool isScheduled(void (T::*member)(float)) const
    {
        return isScheduled(timerKey(member));
    }

    /// Holds this node's own actions and timers, not its children's.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Input reaches the topmost node first.

    InputListener* listenForTouches(TouchHandlers handlers);
    InputListener* listenForKeys(KeyHandlers handlers);
    const std::vector<RefPtr<InputListener>>& listeners() const { return m_listeners; }

    // Drawing

    /// Draws the node and its children, if visible.
    void visit(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// Draws the children behind, the node itself, then the children in front. Clipping nodes wrap it.
    virtual void drawTree(Renderer& renderer, const Transform& toWorld);
    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}
    /// The displayed colour or opacity has changed.
    virtual void updateColor() {}
    /// A second tint, for a passing look that must leave `color` alone.
    void setShade(Color shade);
    /// Where `addChild` and the look-ups go: the node itself, unless it scrolls its content.
    virtual Node& container() { return *this; }
    /// Adds a direct child, whatever `container` says.
    void attach(Node& node);
    /// The position then names the bottom-left corner; scale and rotation still use the anchor.
    void placeByCorner() { m_placedByCorner = true; }

private:
    template <class T>
    static std::string timerKey(void (T::*member)(float))
    {
        return {reinterpret_cast<const char*>(&member), sizeof member};
    }
    template <class T>
    std::function<void(float)> bound(void (T::*member)(float))
    {
        return [owner = static_cast<T*>(this), member](float dt) { (owner->*member)(dt); };
    }

    Node* findByName(std::string_view name);
    Node* findByTag(int tag);
    Node* findByPath(std::string_view path);
    void keepStandIn(Node& standIn, std::string_view path);
    void stopActivityBelow();
    void refreshColor();
    InputListener* addListener();
    Activity& activity();

    Node* m_parent = nullptr;
    Children m_children;
    Children m_standIns;
    std::vector<RefPtr<InputListener>> m_listeners;
    std::unique_ptr<Activity> m_activity;
    std::string m_name;
    int m_tag = kNoTag;
    int m_userValue = 0;
    int m_zOrder = 0;
    std::uint64_t m_arrival = 0;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Vec2 m_scale{1, 1};
    Vec3 m_rotation;
    Transform m_turn;
    Transform m_camera;
    float m_depth = 0;
    Color m_color;
    Color m_shade;
    Color m_displayedColor;
    Edges m_reachedEdges;

    bool m_visible = true;
    bool m_shownPastDesignArea = false;
    bool m_onStage = false;
    bool m_paused = false;
    bool m_childrenSorted = true;
    bool m_placedByCorner = false;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
};

} // namespace engine
