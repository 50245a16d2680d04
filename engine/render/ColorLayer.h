#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour, whose alpha becomes the opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color);
    /// The same, reaching the window's edges past the design area: a dimmer or a fade over the whole screen.
    static ColorLayer* createCover(Color color);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace engine
