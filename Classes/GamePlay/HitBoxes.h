#pragma once

#include "Prelude.h"

/// The world position of the node's origin, with the size of its bounding box.
Rect originRect(const Node& node);
/// Where a map object or flying pick-up can be hit: its `originRect`, moved back by half of each side along which it
/// is anchored in the middle. The objects' pictures are drawn to suit.
Rect objectRect(const Node& object);

/// What the tests for turned objects need to know of one.
struct TurnedShape {
    Rect originRect;
    Size size;
    float degrees = 0;

    static TurnedShape of(const Node& object);
    /// The rule for deadly bars, which looks at the box's corner.
    bool touchesCornerOf(const Rect& box) const;
    /// The rule for spinning discs, which looks at the box's middle.
    bool touchesMiddleOf(const Rect& box) const;
};
