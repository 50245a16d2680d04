/*
 * Creates layers of a single colour and fills their rectangle, from the origin to their size, at
 * each draw.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color)
{
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    // The alpha is handed over as opacity, and draw then takes the combined displayedColor.
    layer->setOpacity(color.a);
    return layer;
}

ColorLayer* ColorLayer::createCover(Color color)
{
    ColorLayer* layer = create(color);
    layer->setReachedEdges(Edges::all());
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    renderer.fillRect(toWorld, {{}, size()}, displayedColor());
}

} // namespace engine
