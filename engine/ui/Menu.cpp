/*
 * Centres a menu in the visible area and spreads its items along a row.
 */
#include "engine/ui/Menu.h"

#include "engine/scene/Director.h"

namespace engine {

Menu::Menu()
{
    setPosition(visibleSize().center());
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void Menu::alignItemsInRow(float padding)
{
    // Starts one padding short, to cancel the one after the last item: widths 100 and 50 with
    // padding 5 give 155.
    float rowWidth = -padding;
    for (const Node* item : children())
        rowWidth += item->boundingBox().width + padding;

    float left = -rowWidth / 2;
    for (Node* item : children()) {
        const float itemWidth = item->boundingBox().width;
        item->setPosition({left + itemWidth / 2, 0});
        left += itemWidth + padding;
    }
}

} // namespace engine
