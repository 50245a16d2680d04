/*
 * Loads a small TMX map, in many variants, and checks both what it answers and what it draws.
 * TileMaps writes the tileset and pictures once; load then writes kMap, with one piece of text
 * exchanged if asked, and puts the map on stage. Queries are checked through the map and its
 * layers, drawing through blocks and countOf on the screen. Rows are counted from the top in the
 * file, while positions on stage grow upwards.
 */
#include "Canvas.h"

namespace engine {
namespace {

// Tiles 1 to 3 are red, green and blue; 10 is "rg/bw" and twice as large as the grid.
constexpr std::string_view kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" width="4" height="2" tilewidth="10" tileheight="10">
 <tileset firstgid="1" source="sets/plain.tsx"/>
 <tileset firstgid="10" name="big" tilewidth="20" tileheight="20" margin="10" columns="1">
  <image source="big.png" width="40" height="40"/>
 </tileset>
 <layer name="ground" width="4" height="2"><data encoding="csv">
0,0,0,3,
1,2,2,1
</data></layer>
 <layer name="secret" width="4" height="2" visible="0"><data encoding="csv">0,0,0,0,10,0,0,0</data></layer>
 <objectgroup name="things">
  <object x="7.9" y="5"><point/></object>
  <object x="1" y="5" width="4" height="6"/>
  <object gid="1" x="2" y="5" width="10" height="10"/>
 </objectgroup>
</map>)";

class TileMaps : public Canvas {
protected:
    TileMaps()
    {
        // Tile ids here start at 0, so id 1 is tile 2 in a map whose firstgid is 1. The picture's
        // path is relative to this file, not to the map.
        m_folder.write("maps/sets/plain.tsx", R"(<tileset name="plain" tilewidth="10" tileheight="10" columns="2">
            <image source="../plain.png" width="20" height="20"/>
            <tile id="1"><properties><property name="height" type="int" value="-1"/></properties></tile></tileset>)");
        sketch({"rg", "bw"}, 10).savePng(m_folder.path() / "maps/plain.png");
        // A white border of 10 surrounds the one tile. A margin that is ignored would show as
        // white blocks.
        sketch({"wwww", "wrgw", "wbww", "wwww"}, 10).savePng(m_folder.path() / "maps/big.png");
    }
    /// The map with one piece of its text replaced, on stage.
    TileMap* load(std::string_view piece = {}, std::string_view replacement = {})
    {
        // A fresh name for each call, because a map file that was read before is not read again.
        m_file = "maps/" + std::to_string(++m_files) + ".tmx";
        // Without arguments find gives 0 and nothing is replaced. Otherwise the first match alone
        // changes: width="4" is the map's own width, not a layer's. A piece that kMap does not
        // contain makes replace throw.
        m_folder.write(m_file, std::string(kMap).replace(kMap.find(piece), piece.size(), replacement));
        return scene().addChild(TileMap::create(m_file));
    }

    std::string m_file;
    int m_files = 0;
};

TEST_F(TileMaps, GiveTheirCellsPropertiesAndObjects)
{
    const TileMap& map = *load();
    EXPECT_EQ(map.size(), Size(40, 20));
    const TileLayer& ground = *map.layer("ground");
    EXPECT_EQ(ground.tileAt({3, 0}), 3);
    // The top one of two rows, so its lower edge lies at 10.
    EXPECT_EQ(ground.positionAt({3, 0}), Vec2(30, 10));
    // A check of the index alone would not do: {4, 0} would be index 4, the first cell of the next
    // row, and {-1, 1} would be index 3.
    for (const Cell outside : {Cell{4, 0}, Cell{-1, 1}, Cell{0, 2}, Cell{0, -1}})
        EXPECT_FALSE(ground.isTileVisible(outside));
    EXPECT_EQ(map.tileProperty(2, "height"), -1);
    EXPECT_FALSE(map.tileProperty(1, "height"));
    EXPECT_FALSE(map.layer("none"));
    EXPECT_TRUE(map.objects("none").empty());

    std::vector<Vec2> places;
    for (const MapObject& object : map.objects("things"))
        places.emplace_back(object.x, object.y);
    // With a map 20 high, the point lands at 20 - 5 = 15 and its x of 7.9 loses the fraction. The
    // rectangle is placed by its lower edge, 20 - 5 - 6 = 9. A tile object's y already is its
    // lower edge, so its height is not taken off.
    EXPECT_THAT(places, testing::ElementsAre(Vec2(7, 15), Vec2(1, 9), Vec2(2, 15)));
}

TEST_F(TileMaps, ChangeWithoutTouchingTheNextOneFromTheSameFile)
{
    TileLayer& ground = *load()->layer("ground");
    EXPECT_EQ(blocks(4, 2), "...b/rggr");
    // Hiding outlasts setTileAt: the cell answers 3 afterwards but stays dark on screen.
    ground.hideTile({0, 1});
    ground.setTileAt({0, 1}, 3);
    // Tile 10 grows to the right and upwards from its cell, so it covers columns 1 and 2 in both
    // rows, including the green tile at {2, 1}.
    ground.setTileAt({1, 1}, 10);
    EXPECT_EQ(blocks(4, 2), ".rgb/.bwr");
    EXPECT_EQ(ground.tileAt({0, 1}), 3);

    // Spoils the file to show that the second map comes from what was kept in memory. The original
    // tiles must reappear, so the changes above belonged to the first map alone.
    m_folder.write(m_file, "read only once");
    scene().removeAllChildren();
    scene().addChild(TileMap::create(m_file));
    EXPECT_EQ(blocks(4, 2), "...b/rggr");
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(TileMaps, ShowFlippedAndTurnedTiles)
{
    // The top bits of a cell's number turn the tile: 0x80000000 flips it left to right, 0x40000000
    // top to bottom, and 0x20000000 swaps its axes. 0xa0000000 joins the first and the last, a
    // quarter turn clockwise: "rg/bw" becomes "br/wg".
    const std::pair<std::uint32_t, std::string_view> cases[] = {
        {0, "rg/bw"}, {0x8000'0000, "gr/wb"}, {0x4000'0000, "bw/rg"}, {0xa000'0000, "br/wg"}};
    for (const auto& [flags, seen] : cases) {
        TileLayer& layer = *load(",10,", "," + std::to_string(flags | 10) + ",")->layer("secret");
        layer.setVisible(true);
        // The flags are not part of the tile's number.
        EXPECT_EQ(layer.tileAt({0, 1}), 10);
        EXPECT_EQ(blocks(2, 2), seen);
    }
}

TEST_F(TileMaps, KeepALargeTileUntilAllOfItHasLeftTheScreen)
{
    TileMap& map = *load();
    map.layer("secret")->setVisible(true);
    // The tile's own cell now spans -13 to -3 and is off the screen, but the tile is 20 wide and
    // reaches to 7. Skipping by cell would lose its right half.
    map.setX(-13);
    EXPECT_EQ(blocks(1, 2), "g/w");
}

TEST_F(TileMaps, ShowNoSeamsOrNeighboursAtAnyPositionAndScale)
{
    // Makes the bottom row green throughout, so that a pixel of another colour in it is a fault.
    TileMap& first = *load("1,2,2,1", "2,2,2,2");
    TileMap& second = *load("1,2,2,1", "2,2,2,2");
    for (const float scale : {1.0f, 1.125f, 2.7f}) {
        for (const float x : {-0.1f, -0.52f, -3.33f}) {
            first.setScale(scale);
            second.setScale(scale);
            first.setX(x);
            // Sets the second map against the end of the first with a gap of 0.04, far less than a
            // pixel, which must not show.
            second.setX(x + scale * first.width() + 0.04f);
            shoot();
            // Counts exactly: one dark seam, or one column of a neighbouring tile in the picture,
            // would lower the sum. Even at scale 1 and x = -3.33 the two maps reach to about 76,
            // beyond the 70 looked at.
            EXPECT_EQ(countOf(kGreen, {0, 0, 70, 10}), 70 * 10) << scale << " " << x;
        }
    }
}

TEST_F(TileMaps, ThatAreDamagedAreNamedInTheLog)
{
    // Each pair is a piece of kMap and what replaces it. "1,2,2" leaves seven cells for a 4 x 2
    // layer, and the last pair lets both tilesets start at tile 1.
    const std::pair<std::string_view, std::string_view> faults[] = {{"</map>", ""},
                                                                    {"1,2,2,1", "1,2,2"},
                                                                    {"1,2,2,1", "1,x,2,1"},
                                                                    {"1,2,2,1", "1,-2,2,1"},
                                                                    {"csv", "base64"},
                                                                    {"orthogonal", "isometric"},
                                                                    {"plain.tsx", "no.tsx"},
                                                                    {"width=\"4\"", "width=\"0\""},
                                                                    {"columns=\"1\"", "columns=\"0\""},
                                                                    {"firstgid=\"10\"", "firstgid=\"1\""}};
    for (const auto& [piece, replacement] : faults) {
        EXPECT_FALSE(load(piece, replacement)) << replacement;
        // Asks that the map's file is among the entries; others may stand beside it.
        EXPECT_THAT(m_log.takeMissing(), testing::Contains(testing::HasSubstr(m_file)));
    }
}

} // namespace
} // namespace engine
