#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <iosfwd>
#include <optional>

// A path is steps joined by '>', each somewhere below the one before. A step is a node's name, the file name of its
// picture, or '@' and its tag.

/// Calls `visit` for the running scene, the overlay and every visible node below them, in drawing order: the topmost
/// comes last.
void visitShownNodes(const std::function<void(engine::Node&)>& visit);

/// Every match that is visible and not outside the screen, topmost first.
std::vector<engine::Node*> findVisible(std::string_view path);

/// Of a label or text field, or else of the first visible one below the node.
std::optional<std::string> shownText(engine::Node& node);

/// The visible nodes in drawing order, with their boxes in design coordinates.
void printVisibleTree(std::ostream& out);
