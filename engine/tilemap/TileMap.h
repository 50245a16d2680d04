#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/MapFile.h"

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
    TileLayer(std::shared_ptr<const MapFile> map, const MapFile::Layer& layer);

    int columns() const { return m_map->columns; }
    int rows() const { return m_map->rows; }
    /// 0 for an empty cell. Hiding a tile does not change its id.
    int tileAt(Cell cell) const;
    /// A hidden cell stays hidden.
    void setTileAt(Cell cell, int id);
    /// The cell holds a tile that has not been hidden.
    bool isTileVisible(Cell cell) const;
    void hideTile(Cell cell);
    /// The cell's bottom-left corner.
    Vec2 positionAt(Cell cell) const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    bool contains(Cell cell) const
    {
        return cell.column >= 0 && cell.column < columns() && cell.row >= 0 && cell.row < rows();
    }
    int indexOf(Cell cell) const { return cell.row * columns() + cell.column; }
    void drawTile(Renderer& renderer, const Transform& toWorld, std::size_t setNumber, Cell cell) const;

    std::shared_ptr<const MapFile> m_map;
    /// By tile set.
    std::vector<RefPtr<Texture>> m_textures;
    std::vector<Tile> m_tiles;
    std::vector<bool> m_hidden;
};

/// An orthogonal TMX map, placed by its bottom-left corner. Its tile layers are its children.
class TileMap : public Node {
public:
    /// Null, and logged, if the file is missing or damaged.
    static TileMap* create(std::string_view file);
    explicit TileMap(std::shared_ptr<const MapFile> map);

    int columns() const { return m_map->columns; }
    int rows() const { return m_map->rows; }
    Size tileSize() const { return m_map->tileSize; }
    /// Null if there is none.
    TileLayer* layer(std::string_view name) const;
    /// In file order; empty if there is no such group.
    std::span<const MapObject> objects(std::string_view group) const;
    std::optional<int> tileProperty(int id, std::string_view name) const;

private:
    std::shared_ptr<const MapFile> m_map;
    std::vector<RefPtr<TileLayer>> m_layers;
};

} // namespace engine
