/*
 * Finds which tile columns of a scrolling segment are in play, and reads coin types from tile
 * properties.
 */
#include "GamePlay/MapTiles.h"

float rightmostPickUpX()
{
    return visibleSize().width - 100;
}

// With mapX at -100 and a screen 960 wide, first is 4, its left edge is at 28, and the range is 4
// to 31. A segment wholly outside gives -1 to -1.
ColumnRange columnsOnScreen(const TileLayer& layer)
{
    const float mapX = layer.parent()->x();
    const int first = std::max(0, static_cast<int>(std::ceil(-mapX / kTileSize)));
    const float firstX = mapX + first * kTileSize;
    if (first >= layer.columns() || firstX > rightmostPickUpX())
        return {};
    const int count = static_cast<int>(rightmostPickUpX() - std::trunc(firstX)) / kTileSize + 1;
    return {first, std::min(first + count, layer.columns() - 1)};
}

int jewelTypeOf(const TileMap& map, int tileId)
{
    return map.tileProperty(tileId, "jewelType").value_or(0);
}
