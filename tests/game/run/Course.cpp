/*
 * Collects tiles by layer and objects by group, then writes them out as the text of a TMX map. The
 * building methods return the course itself, so calls can be chained, and a later call overwrites
 * tiles that an earlier one set. Heights count upwards from the ground here but downwards from the
 * top in the map format, so both tiles and objects are flipped on the way out.
 */
#include "Course.h"

#include "GamePlay/MapTiles.h"

namespace {

constexpr int kGroundRow = 14;
constexpr int kSurfaceTile = 1;
constexpr int kWallTile = 2;
constexpr int kFirstCoinTile = 101;
constexpr int kPropTile = 111;

/// From the middle of an object's base to its point, as in assets/maps/objects.py.
const std::map<std::string_view, Vec2> kObjectOffsets{
    {"enemy", {60, 60}},      {"hinderObj", {-40, 0}}, {"treadBox", {42, 41}},   {"blue_plate_press", {42, 41}},
    {"plate_press", {42, 0}}, {"jewelPet", {0, 30}},   {"jewelPetBig", {0, 62}}, {"dead_shu", {0, 64}},
    {"dead_heng", {0, 0}},    {"dead_cir", {0, 50}},   {"gameOver", {52, 200}}};

} // namespace

// Ids in here start at 0 while the map's numbers start at 1, so id 0 describes the surface tile
// and id 1 the wall tile.
std::string Course::tileSet()
{
    return R"(<tileset name="fixture" tilewidth="32" tileheight="32" tilecount="3" columns="3">
        <image source="../petJewel/coin.png" width="96" height="32"/>
        <tile id="0"><properties><property name="rootY" value="10"/></properties></tile>
        <tile id="1"><properties><property name="rootY" value="-1"/></properties></tile>
        </tileset>)";
}

Course::Course(int columns) : m_columns(columns)
{
    fill(MapLayer::Ground, 0, columns - 1, 0, kSurfaceTile);
}

// Both ends are included. Tile 0 means empty, so filling with it clears. Columns outside the map
// are stored but not written out.
Course& Course::fill(std::string_view layer, int first, int last, int height, int tile)
{
    for (int column = first; column <= last; ++column)
        m_tiles[std::string(layer)][{column, height}] = tile;
    return *this;
}

Course& Course::pit(int first, int last)
{
    return fill(MapLayer::Ground, first, last, 0, 0).fill(MapLayer::Bridge, first, last, 0, kSurfaceTile);
}

// With height 2, wall tiles go to heights 0 and 1 and the surface to height 2.
Course& Course::block(std::string_view layer, int first, int last, int height)
{
    for (int below = 0; below < height; ++below)
        fill(layer, first, last, below, kWallTile);
    return fill(layer, first, last, height, kSurfaceTile);
}

// The column before the step loses its ground as well: step(50) clears from 49 on and lays the new
// surface from 50 on.
Course& Course::step(int first)
{
    return fill(MapLayer::Ground, first - 1, m_columns - 1, 0, 0)
        .fill(MapLayer::Ground, first, m_columns - 1, 1, kSurfaceTile);
}

Course& Course::coins(int first, int last, int type, int height)
{
    return fill(MapLayer::Jewel, first, last, height, kFirstCoinTile + type - 1);
}

Course& Course::prop(std::string_view layer, int column)
{
    return fill(layer, column, column, 1, kPropTile);
}

// A group without an entry in the offset table throws. Objects of one group are appended in the
// order of the calls.
Course& Course::object(std::string_view group, int column, int lift)
{
    const Vec2 point = Vec2{column * kTileSize, kGround + lift} + kObjectOffsets.at(group);
    m_objects[std::string(group)] +=
        formatText(R"(<object x="%.0f" y="%.0f"/>)", point.x, (kLastRow + 1) * kTileSize - point.y);
    return *this;
}

std::string Course::tmx() const
{
    std::string text =
        formatText(R"(<map orientation="orthogonal" width="%d" height="20" tilewidth="32" tileheight="32">
        <tileset firstgid="1" source="fixture.tsx"/>
        <tileset firstgid="101" source="coins.tsx"/>
        <tileset firstgid="111" source="props.tsx"/>)",
                   m_columns);
    for (const auto& [layer, tiles] : m_tiles) {
        text +=
            formatText(R"(<layer name="%s" width="%d" height="20"><data encoding="csv">)", layer.c_str(), m_columns);
        // Cells run row by row from the top left. With 120 columns, cell 1690 is column 10 of row
        // 14, which is height 0.
        for (int cell = 0; cell < m_columns * (kLastRow + 1); ++cell) {
            const auto tile = tiles.find({cell % m_columns, kGroundRow - cell / m_columns});
            text += (cell > 0 ? "," : "") + std::to_string(tile == tiles.end() ? 0 : tile->second);
        }
        text += "</data></layer>";
    }
    for (const auto& [group, objects] : m_objects)
        text += "<objectgroup name=\"" + group + "\">" + objects + "</objectgroup>";
    return text + "</map>";
}
