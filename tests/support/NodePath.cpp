/*
 * Finds and prints nodes of the live scene by what a player could see. `visitShownNodes` walks the
 * running scene and then the overlay in drawing order, and `findVisible` filters that walk by path
 * and screen position. Its result is reversed so that the first match is the one on top. The
 * printed tree has a walk of its own, which puts parents before their children.
 */
#include "tests/support/NodePath.h"

#include "engine/Engine.h"

#include <algorithm>
#include <ostream>
#include <span>

using namespace engine;

namespace {

bool matches(const Node& node, std::string_view step)
{
    if (step.starts_with('@'))
        return node.tag() == toInt(step.substr(1));
    const std::string_view picture = node.pictureName();
    // Without a slash `rfind` returns `npos`, and adding 1 wraps to 0, so the whole name is
    // compared. With one, `menu/ok.png` also matches `ok.png`.
    return node.name() == step || picture == step || picture.substr(picture.rfind('/') + 1) == step;
}

bool ancestorsMatch(const Node& node, std::span<const std::string> steps)
{
    // Climbs from the node and ticks off steps from the last to the first; ancestors that match
    // nothing are skipped. Taking the nearest match is enough, as it leaves the most ancestors for
    // the remaining steps.
    for (const Node* above = node.parent(); above && !steps.empty(); above = above->parent()) {
        if (matches(*above, steps.back()))
            steps = steps.first(steps.size() - 1);
    }
    return steps.empty();
}

/// A node without a size is only a holder, and its place says nothing about what it shows.
bool isOffScreen(const Node& node)
{
    return node.size() != Size{} && !node.worldBox().intersects({{}, visibleSize()});
}

void visitShown(Node& node, const std::function<void(Node&)>& visit)
{
    // A hidden node hides everything below it, whatever its children say.
    if (!node.isVisible())
        return;
    const Node::Children& children = node.ownChildren();
    // Relies on children being sorted by order. Those with orders -1, 0 and 2 are visited as -1,
    // the node itself, 0, 2.
    auto next = children.begin();
    for (; next != children.end() && (*next)->zOrder() < 0; ++next)
        visitShown(**next, visit);
    visit(node);
    for (; next != children.end(); ++next)
        visitShown(**next, visit);
}

std::optional<std::string> ownText(const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->text();
    if (const auto* field = dynamic_cast<const TextField*>(&node))
        return field->text();
    return std::nullopt;
}

// A nameless node with a picture and a tag gives, for example, `- ok.png @2 [10,20 100x50]`.
std::string describe(const Node& node)
{
    std::string line = node.name().empty() ? "-" : node.name();
    if (!node.pictureName().empty())
        line.append(" ").append(node.pictureName());
    if (node.tag() != kNoTag)
        line += formatText(" @%d", node.tag());
    if (const auto text = ownText(node))
        line += " \"" + *text + '"';
    const Rect box = node.worldBox();
    return line + formatText(" [%.0f,%.0f %.0fx%.0f]", box.x, box.y, box.width, box.height);
}

void print(Node& node, int depth, std::ostream& out)
{
    if (!node.isVisible())
        return;
    out << std::string(2 * depth, ' ') << describe(node) << '\n';
    for (Node* child : node.ownChildren())
        print(*child, depth + 1, out);
}

} // namespace

void visitShownNodes(const std::function<void(Node&)>& visit)
{
    if (runningScene())
        visitShown(*runningScene(), visit);
    visitShown(director().overlay(), visit);
}

std::vector<Node*> findVisible(std::string_view path)
{
    const std::vector<std::string> steps = splitText(path, '>');
    std::vector<Node*> found;
    // An empty path must stop here, since `back()` and `size() - 1` need at least one step.
    if (steps.empty())
        return found;
    const auto ancestorSteps = std::span(steps).first(steps.size() - 1);
    visitShownNodes([&](Node& node) {
        if (matches(node, steps.back()) && ancestorsMatch(node, ancestorSteps) && !isOffScreen(node))
            found.push_back(&node);
    });
    std::ranges::reverse(found);
    return found;
}

std::optional<std::string> shownText(Node& node)
{
    // An empty label still counts as text and ends the search. Only a node that is neither label
    // nor text field passes the question on to its children.
    std::optional<std::string> text = ownText(node);
    for (Node* child : node.ownChildren()) {
        if (!text && child->isVisible())
            text = shownText(*child);
    }
    return text;
}

void printVisibleTree(std::ostream& out)
{
    if (runningScene())
        print(*runningScene(), 0, out);
    // The overlay itself gets no line; its children stand at the same depth as the scene.
    for (Node* node : director().overlay().ownChildren())
        print(*node, 0, out);
}
