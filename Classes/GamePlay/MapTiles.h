#pragma once

// The names and measures of a run's map segments.

#include "Prelude.h"

inline constexpr int kTileSize = 32;
inline constexpr int kLastRow = 19;
/// The "rootY" of a cell that cannot be entered from the side.
inline constexpr int kWall = -1;
inline constexpr int kBestJewelType = 3;

namespace MapLayer {

inline constexpr std::string_view Ground = "root";
inline constexpr std::string_view Obstacle = "hinder";
inline constexpr std::string_view HighWall = "hindermore";
inline constexpr std::string_view TreadBox = "treadBox";
/// Hidden until a rush ends, so that the runner has something to come down on.
inline constexpr std::string_view Bridge = "futi1";
inline constexpr std::string_view Platform = "futi2";
inline constexpr std::string_view Jewel = "jewel";

} // namespace MapLayer

/// Both ends included.
struct ColumnRange {
    int first = -1;
    int last = -1;
};

/// Pick-ups right of this are not yet in play.
float rightmostPickUpX();
/// The columns of a segment's layer from the screen's left edge to just past `rightmostPickUpX`.
ColumnRange columnsOnScreen(const TileLayer& layer);
/// 0 for a tile that is no coin.
int jewelTypeOf(const TileMap& map, int tileId);
