/*
 * Tests boxes against objects that may be turned. With `plain` set, two upright rectangles are
 * compared; otherwise TurnedShape first requires the rectangles to overlap and then measures, in
 * the object's own unturned frame, how far a point of the box lies outside it.
 */
#include "GamePlay/HitBoxes.h"

#include "GamePlay/GamePlayScene.h"

namespace {

/// How far `point`, turned about the target's corner, lies outside the target.
float turnedDistance(Vec2 point, const Rect& target, float degrees)
{
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    const Vec2 turned = Transform{cosine, sine, -sine, cosine}.apply(point - target.origin());
    // 0 inside the span, else the signed overshoot in whole pixels: for a length of 100, 130.6
    // gives 30 and -20 gives -20.
    const auto outside = [](float value, float length) { return std::trunc(value - std::clamp(value, 0.0f, length)); };
    return Vec2{outside(turned.x, target.width), outside(turned.y, target.height)}.length();
}

} // namespace

Rect originRect(const Node& node)
{
    return {node.toWorld({}), node.boundingBox().size()};
}

Rect objectRect(const Node& object)
{
    Rect box = originRect(object);
    if (object.anchor().x == 0.5f)
        box.x -= box.width / 2;
    if (object.anchor().y == 0.5f)
        box.y -= box.height / 2;
    return box;
}

TurnedShape TurnedShape::of(const Node& object)
{
    return {::originRect(object), object.size(), object.rotation()};
}

bool TurnedShape::touchesCornerOf(const Rect& box) const
{
    return box.intersects(originRect) &&
           turnedDistance(box.origin(), {originRect.origin(), size}, degrees) < size.width / 2;
}

bool TurnedShape::touchesMiddleOf(const Rect& box) const
{
    // The box counts as a circle about its centre: a 40 by 60 box touches at a distance below 20.
    return box.intersects(originRect) &&
           turnedDistance(box.center(), originRect, degrees) < std::min(box.width, box.height) / 2;
}

bool GamePlayScene::checkHitTest(const Node& box, const Node& object, bool plain)
{
    return plain ? originRect(box).intersects(objectRect(object))
                 : TurnedShape::of(object).touchesCornerOf(originRect(box));
}

bool GamePlayScene::checkRotateObjHitTest(const Node& box, const Node& object, bool plain)
{
    return plain ? originRect(box).intersects(originRect(object))
                 : TurnedShape::of(object).touchesMiddleOf(originRect(box));
}
