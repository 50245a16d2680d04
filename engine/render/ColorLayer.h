#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour, whose alpha becomes the opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace engine
