#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Service.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct MapObject {
    /// From the map's bottom-left corner.
    int x = 0;
    int y = 0;
};

/// A cell as TMX stores it: an id, with the ways in which its picture is mirrored in the top bits.
struct Tile {
    std::uint32_t bits = 0;

    int id() const { return static_cast<int>(bits & 0x0fff'ffff); }
    bool flipsX() const { return bits >> 31 & 1; }
    bool flipsY() const { return bits >> 30 & 1; }
    /// Before the other two. With one of them it makes a quarter turn.
    bool swapsAxes() const { return bits >> 29 & 1; }
};

/// What a TMX file holds. Its layers must be in the CSV encoding.
struct MapFile {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct TileSet {
        int firstId = 1;
        std::string picture;
        Size tileSize;
        int columns = 1;
        int margin = 0;
        int spacing = 0;
    };
    struct Layer {
        std::string name;
        bool visible = true;
        /// Row by row from the top.
        std::vector<Tile> tiles;
    };

    int columns = 0;
    int rows = 0;
    Size tileSize;
    /// In rising order of their ids.
    std::vector<TileSet> tileSets;
    std::vector<Layer> layers;
    ByName<std::vector<MapObject>> objectGroups;
    std::map<int, ByName<int>> tileProperties;
};

/// Reads each map once, so that using it again costs next to nothing.
class MapFileCache : public Service<MapFileCache> {
public:
    /// Null, and logged, if the file is missing or damaged.
    std::shared_ptr<const MapFile> get(std::string_view file);

private:
    MapFile::ByName<std::shared_ptr<const MapFile>> m_maps;
};

} // namespace engine
