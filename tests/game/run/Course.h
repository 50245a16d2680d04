#pragma once

#include <map>
#include <string>
#include <string_view>

/// A map segment for a test: level ground, with whatever the test adds. Columns count from the left, and heights are
/// tiles above the ground.
class Course {
public:
    /// The height of the ground, in pixels.
    static constexpr float kGround = 170;
    static constexpr std::string_view kTileSetFile = "maps/fixture.tsx";
    static std::string tileSet();

    explicit Course(int columns = 120);

    /// Has a bridge, as the game's pits do.
    Course& pit(int first, int last);
    /// A wall with a top to stand on.
    Course& block(std::string_view layer, int first, int last, int height);
    /// Raises the ground by a tile from there on, with no wall in the way.
    Course& step(int first);
    Course& coins(int first, int last, int type = 1, int height = 1);
    Course& prop(std::string_view layer, int column);
    /// Stands the object on that column, `lift` pixels above the ground.
    Course& object(std::string_view group, int column, int lift = 0);

    std::string tmx() const;

private:
    Course& fill(std::string_view layer, int first, int last, int height, int tile);

    int m_columns;
    /// By layer, then by column and height.
    std::map<std::string, std::map<std::pair<int, int>, int>> m_tiles;
    std::map<std::string, std::string> m_objects;
};
