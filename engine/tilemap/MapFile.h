#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Service.h"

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
        std::vector<int> tiles;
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
