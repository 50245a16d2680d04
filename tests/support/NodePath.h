#pragma once

#include "engine/scene/Node.h"

#include <iosfwd>
#include <optional>

// A path is steps joined by '>', each somewhere below the one before. A step is a node's name, the file name of its
// picture, or '@' and its tag.

/// Every match that is visible and not outside the screen, topmost first.
std::vector<engine::Node*> findVisible(std::string_view path);

/// Of a label or text field, or else of the first visible one below the node.
std::optional<std::string> shownText(engine::Node& node);

/// The visible nodes in drawing order, with their boxes in design coordinates.
void printVisibleTree(std::ostream& out);
