/*
 * Loads TMX maps into MapFile structures and keeps them by path. get() parses the XML and hands
 * its root to readMap(), which takes the map's size first, because layers and objects are checked
 * or placed against it, and then reads tile sets, layers and object groups. The helpers report bad
 * data by throwing runtime_error, which get() catches, logs and turns into null, so a caller never
 * receives a half-read map.
 */
#include "engine/tilemap/MapFile.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/XmlFile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

// With both at most 4096, columns times rows stays below 17 million, far inside an int.
constexpr int kLargestCount = 4096;
constexpr int kLargestId = 1 << 20;
constexpr float kFarthest = 1e6f;

std::string_view attribute(const XmlElement& element, const char* name)
{
    const auto* found = element.first_attribute(name);
    return found ? std::string_view(found->value(), found->value_size()) : std::string_view();
}

int number(const XmlElement& element, const char* name, int lowest, int highest = kLargestCount)
{
    const int value = toInt(attribute(element, name));
    if (value < lowest || value > highest)
        throw std::runtime_error(std::string("has a bad \"") + name + '"');
    return value;
}

void forEach(const XmlElement* parent, const char* name, const auto& visit)
{
    for (const XmlElement* element = parent ? parent->first_node(name) : nullptr; element;
         element = element->next_sibling(name))
        visit(*element);
}

// From maps/town.tmx, ../art/grass.png becomes art/grass.png. The path is worked out as text,
// without a look at the disk.
std::string beside(std::string_view file, std::string_view relative)
{
    return (std::filesystem::path(file).parent_path() / relative).lexically_normal().string();
}

void readTileSet(MapFile& map, const XmlElement& element, int firstId, std::string_view file)
{
    const XmlElement* image = element.first_node("image");
    if (!image)
        throw std::runtime_error("has a tile set without a picture");
    const int tileWidth = number(element, "tilewidth", 1);
    // Without a column count, a picture 100 wide with tiles 32 wide gives 3. At least 1 is kept
    // because drawing divides by it.
    const int columns = element.first_attribute("columns") ? number(element, "columns", 1)
                                                           : std::max(number(*image, "width", 0) / tileWidth, 1);
    map.tileSets.push_back({firstId,
                            beside(file, attribute(*image, "source")),
                            {tileWidth, number(element, "tileheight", 1)},
                            columns,
                            number(element, "margin", 0),
                            number(element, "spacing", 0)});
    forEach(&element, "tile", [&](const XmlElement& tile) {
        forEach(tile.first_node("properties"), "property", [&](const XmlElement& property) {
            map.tileProperties[firstId + number(tile, "id", 0)][std::string(attribute(property, "name"))] =
                toInt(attribute(property, "value"));
        });
    });
}

void readTileSetOrLink(MapFile& map, const XmlElement& element, std::string_view file)
{
    // Each set has to start above the one before, since a layer takes the next set's first id as
    // the end of this one.
    const int firstId =
        number(element, "firstgid", map.tileSets.empty() ? 1 : map.tileSets.back().firstId + 1, kLargestId);
    if (!element.first_attribute("source"))
        return readTileSet(map, element, firstId, file);
    const std::string linked = beside(file, attribute(element, "source"));
    const XmlFile tileSet(linked);
    if (!tileSet.root())
        throw std::runtime_error("lacks a tile set");
    // The linked file's own path goes along, because its picture is relative to it and not to the
    // map.
    readTileSet(map, *tileSet.root(), firstId, linked);
}

std::vector<Tile> readTiles(std::string_view csv)
{
    std::vector<Tile> tiles;
    tiles.reserve(csv.size() / 2);
    for (const char *at = csv.data(), *end = at + csv.size(); at != end;) {
        if (*at == ',' || static_cast<unsigned char>(*at) <= ' ') {
            ++at;
            continue;
        }
        // Reading into 32 unsigned bits keeps the mirror flags and refuses a minus sign; id()
        // leaves the flags out of the range check.
        const auto [next, error] = std::from_chars(at, end, tiles.emplace_back().bits);
        if (error != std::errc() || tiles.back().id() > kLargestId)
            throw std::runtime_error("has a bad tile");
        at = next;
    }
    return tiles;
}

MapFile::Layer readLayer(const MapFile& map, const XmlElement& element)
{
    const XmlElement* data = element.first_node("data");
    if (!data || attribute(*data, "encoding") != "csv")
        throw std::runtime_error("has a layer that is not in CSV");
    MapFile::Layer layer{std::string(attribute(element, "name")), attribute(element, "visible") != "0",
                         readTiles({data->value(), data->value_size()})};
    // Drawing indexes the tiles by cell without a check of its own, so the count has to be exact.
    if (std::ssize(layer.tiles) != map.columns * map.rows)
        throw std::runtime_error("has a layer of the wrong size");
    return layer;
}

MapObject readObject(const MapFile& map, const XmlElement& element)
{
    const auto length = [&](const char* name) {
        return std::clamp(toFloat(attribute(element, name)), -kFarthest, kFarthest);
    };
    // A shape hangs from its y, and a tile object stands on it.
    const float bottom = length("y") + (element.first_attribute("gid") ? 0 : length("height"));
    // TMX measures y downwards. In a map 320 high, a shape at y 64 with height 32 has its bottom
    // at 96 and so gets y 224; a tile object at 64 gets 256.
    return {static_cast<int>(length("x")), static_cast<int>(map.rows * map.tileSize.height - bottom)};
}

MapFile readMap(const XmlElement& root, std::string_view file)
{
    if (attribute(root, "orientation") != "orthogonal")
        throw std::runtime_error("is no orthogonal map");
    MapFile map{number(root, "width", 1),
                number(root, "height", 1),
                {number(root, "tilewidth", 1), number(root, "tileheight", 1)}};
    forEach(&root, "tileset", [&](const XmlElement& element) { readTileSetOrLink(map, element, file); });
    forEach(&root, "layer", [&](const XmlElement& element) { map.layers.push_back(readLayer(map, element)); });
    forEach(&root, "objectgroup", [&](const XmlElement& group) {
        // Groups of the same name share one list.
        auto& objects = map.objectGroups[std::string(attribute(group, "name"))];
        forEach(&group, "object", [&](const XmlElement& element) { objects.push_back(readObject(map, element)); });
    });
    return map;
}

} // namespace

std::shared_ptr<const MapFile> MapFileCache::get(std::string_view file)
{
    if (const auto known = m_maps.find(file); known != m_maps.end())
        return known->second;
    const XmlFile xml(file);
    if (!xml.root())
        return nullptr;
    try {
        // The map is read before its entry is made, so a failure leaves nothing behind and the
        // next call tries again.
        return m_maps[std::string(file)] = std::make_shared<MapFile>(readMap(*xml.root(), file));
    } catch (const std::runtime_error& fault) {
        logMissing("map", file, fault.what());
        return nullptr;
    }
}

} // namespace engine
