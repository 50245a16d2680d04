#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Service.h"

namespace engine {

class ShaderState;
class SpriteFrame;
class View;

enum class Blend { Normal, Additive };

/// Borders of a picture that keep their size when it is stretched.
struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct PictureStyle {
    /// Straight alpha.
    Color color = kWhite;
    Blend blend = Blend::Normal;
    Slice slice = {};
    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    ShaderState* shader = nullptr;
};

/// Collects what the nodes draw into few draw calls. Boxes are in the node's coordinates.
class Renderer : public Service<Renderer> {
public:
    void beginFrame(const View& view);
    void endFrame();

    void drawPicture(const SpriteFrame& picture, const Transform& toWorld, const Rect& box, const PictureStyle& style);
    void fillRect(const Transform& toWorld, const Rect& box, Color color);

    /// Limits drawing to an upright box in world coordinates, within any limit already set.
    void pushClipRect(const Rect& worldBox);
    void popClipRect();

    /// Of the last finished frame.
    int drawCalls() const;
};

} // namespace engine
