#pragma once

#include "engine/ui/Timeline.h"

namespace engine {

class LayoutFields;

/// Makes a node of one type, with that type's own fields set. Never gives null.
using NodeFactory = std::function<Node*()>;
/// Reads the fields that belong to the type.
NodeFactory readNodeType(std::string_view type, LayoutFields& fields);

/// One node of a layout file, checked and ready to be made any number of times.
struct NodeRecipe {
    NodeFactory factory;
    std::string name;
    int tag;
    int zOrder;
    Vec2 position;
    std::optional<Size> size;
    std::optional<Vec2> anchor;
    Vec2 scale;
    float rotation;
    Color color;
    int opacity;
    bool visible;
    bool reachesEdges;
    std::vector<Track> tracks;
    std::vector<NodeRecipe> children;

    /// The node alone, without children or tracks.
    Node& make() const;
};

struct LayoutFile {
    Size size;
    std::vector<std::string> sheets;
    int duration = 0;
    std::vector<NodeRecipe> children;

    /// Throws an exception that says what is wrong.
    static LayoutFile parse(std::string_view text);
};

} // namespace engine
