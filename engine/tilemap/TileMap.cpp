/*
 * Shows a loaded map as a node with one child layer for each layer of the file. Each layer copies
 * its tiles, so that changing them leaves the shared MapFile as it was. Cells count rows from the
 * top while positions have y up, and positionAt() converts between them. draw() brings the clip
 * rectangle into the layer's space, picks the columns that can show and leaves each tile's quad to
 * drawTile().
 */
#include "engine/tilemap/TileMap.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// Maps that scroll side by side each add up their own rounding, which would open a crack between them.
constexpr float kEdgeOverlap = 0.125f;

/// Half a pixel inside the tile, so that smoothing takes nothing from its neighbours in the picture.
Rect sourceOf(const MapFile::TileSet& set, int id)
{
    // Id 70 in a set that starts at 65 with 4 columns has index 5: column 1, row 1. With tiles of
    // 32, margin 1 and spacing 2, its source runs from 35.5 to 66.5 across.
    const int index = id - set.firstId;
    const auto [width, height] = set.tileSize;
    return {set.margin + index % set.columns * (width + set.spacing) + 0.5f,
            set.margin + index / set.columns * (height + set.spacing) + 0.5f, width - 1, height - 1};
}

} // namespace

TileLayer::TileLayer(std::shared_ptr<const MapFile> map, const MapFile::Layer& layer)
    : m_map(std::move(map)), m_tiles(layer.tiles), m_hidden(m_tiles.size())
{
    setName(layer.name);
    setVisible(layer.visible);
    setSize({columns() * m_map->tileSize.width, rows() * m_map->tileSize.height});
    // One entry for each set, even if nothing loads, because draw() uses one number for both
    // lists.
    for (const MapFile::TileSet& set : m_map->tileSets)
        m_textures.emplace_back(textures().load(set.picture));
}

int TileLayer::tileAt(Cell cell) const
{
    return contains(cell) ? m_tiles[indexOf(cell)].id() : 0;
}

void TileLayer::setTileAt(Cell cell, int id)
{
    // A bare id clears the mirror bits, and a negative one empties the cell. A hidden cell stays
    // hidden.
    if (contains(cell))
        m_tiles[indexOf(cell)] = {static_cast<std::uint32_t>(std::max(id, 0))};
}

bool TileLayer::isTileVisible(Cell cell) const
{
    // tileAt() gives 0 outside the map, which keeps the second test from indexing there.
    return tileAt(cell) != 0 && !m_hidden[indexOf(cell)];
}

void TileLayer::hideTile(Cell cell)
{
    if (contains(cell))
        m_hidden[indexOf(cell)] = true;
}

Vec2 TileLayer::positionAt(Cell cell) const
{
    return {cell.column * m_map->tileSize.width, (rows() - 1 - cell.row) * m_map->tileSize.height};
}

void TileLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    const Rect inView = toWorld.inverse().apply(renderer.clipRect());
    const auto columnAt = [this](float x) {
        // Clamped before the cast, as a float too large for an int has no defined result. A view
        // that ends a column or more left of the layer gives -1, and the loop below then does
        // nothing.
        return static_cast<int>(std::clamp(x / m_map->tileSize.width, -1.0f, static_cast<float>(columns() - 1)));
    };

    // Set by set, so that each is one draw call. A tile larger than the grid reaches up and to the right.
    for (std::size_t number = 0; number < m_textures.size(); ++number) {
        const MapFile::TileSet& set = m_map->tileSets[number];
        const int endId =
            number + 1 < m_textures.size() ? m_map->tileSets[number + 1].firstId : std::numeric_limits<int>::max();
        const int last = m_textures[number] ? columnAt(inView.right()) : -1;
        // Starts a tile's width early for wide tiles: with a grid of 32, tiles of 64 and a view
        // from 100, it begins at column 1.
        for (Cell cell{std::max(columnAt(inView.x - set.tileSize.width), 0), 0}; cell.column <= last; ++cell.column) {
            for (cell.row = 0; cell.row < rows(); ++cell.row) {
                const int id = m_tiles[indexOf(cell)].id();
                if (id >= set.firstId && id < endId && !m_hidden[indexOf(cell)])
                    drawTile(renderer, toWorld, number, cell);
            }
        }
    }
}

void TileLayer::drawTile(Renderer& renderer, const Transform& toWorld, std::size_t setNumber, Cell cell) const
{
    const MapFile::TileSet& set = m_map->tileSets[setNumber];
    const Tile tile = m_tiles[indexOf(cell)];
    const Rect source = sourceOf(set, tile.id());
    Rect box{positionAt(cell), set.tileSize};
    if (cell.column == columns() - 1)
        box.width += kEdgeOverlap;

    const auto corner = [&](bool right, bool bottom) {
        bool across = right != tile.flipsX();
        bool down = bottom != tile.flipsY();
        // The lookup goes from screen to picture, so the swap comes after the mirroring here.
        // Swapped and mirrored in x, the box's top left shows the picture's bottom left, a
        // clockwise quarter turn.
        if (tile.swapsAxes())
            std::swap(across, down);
        return Renderer::Corner{toWorld.apply(Vec2{right ? box.right() : box.x, bottom ? box.y : box.top()}),
                                {across ? source.right() : source.x, down ? source.top() : source.y}};
    };
    renderer.drawQuad(*m_textures[setNumber],
                      {corner(false, true), corner(true, true), corner(true, false), corner(false, false)},
                      {.color = displayedColor()});
}

TileMap* TileMap::create(std::string_view file)
{
    auto map = MapFileCache::instance().get(file);
    return map ? make<TileMap>(std::move(map)) : nullptr;
}

TileMap::TileMap(std::shared_ptr<const MapFile> map) : m_map(std::move(map))
{
    setSize({columns() * tileSize().width, rows() * tileSize().height});
    for (const MapFile::Layer& layer : m_map->layers)
        m_layers.emplace_back(addChild(make<TileLayer>(m_map, layer), static_cast<int>(m_layers.size())));
}

TileLayer* TileMap::layer(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_layers, [name](const TileLayer* layer) { return layer->name() == name; });
    return found == m_layers.end() ? nullptr : found->get();
}

std::span<const MapObject> TileMap::objects(std::string_view group) const
{
    // The span points into the map that m_map keeps alive, so it must not outlast it.
    const auto found = m_map->objectGroups.find(group);
    return found == m_map->objectGroups.end() ? std::span<const MapObject>() : found->second;
}

std::optional<int> TileMap::tileProperty(int id, std::string_view name) const
{
    const auto tile = m_map->tileProperties.find(id);
    if (tile == m_map->tileProperties.end())
        return std::nullopt;
    const auto property = tile->second.find(name);
    return property == tile->second.end() ? std::nullopt : std::optional(property->second);
}

} // namespace engine
