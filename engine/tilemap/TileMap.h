#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <span>

namespace engine {

/// Rows count from the top.
struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

/// A grid of tiles without a node for each. Cells outside the grid read as empty and ignore changes.
class TileLayer : public Node {
public:
    int columns() const;
    int rows() const;
    /// 0 for an empty cell. Hiding a tile does not change its id.
    int tileAt(Cell cell) const;
    /// A hidden cell stays hidden.
    void setTileAt(Cell cell, int id);
    /// The cell holds a tile that has not been hidden.
    bool isTileVisible(Cell cell) const;
    void hideTile(Cell cell);
    /// The cell's bottom-left corner.
    Vec2 positionAt(Cell cell) const;
};

struct MapObject {
    /// From the map's bottom-left corner.
    int x = 0;
    int y = 0;
};

/// An orthogonal TMX map, placed by its bottom-left corner. Its tile layers are its children.
class TileMap : public Node {
public:
    /// Null, and logged, if the file is missing or damaged.
    static TileMap* create(std::string_view file);

    int columns() const;
    int rows() const;
    Size tileSize() const;
    /// Null if there is none.
    TileLayer* layer(std::string_view name) const;
    /// In file order; empty if there is no such group.
    std::span<const MapObject> objects(std::string_view group) const;
    std::optional<int> tileProperty(int id, std::string_view name) const;
};

} // namespace engine
