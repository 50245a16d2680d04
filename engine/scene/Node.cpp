/*
 * Keeps the tree of nodes: parents hold references to their children, and children point back
 * without owning. `attach` and `detachFromParent` are where the links change, and they pass
 * entering and leaving the stage down the subtree. Children are sorted lazily, when `ownChildren`
 * is asked for them.
 */
#include "engine/scene/Node.h"

#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

int livingNodes = 0;
std::uint64_t lastArrival = 0;

} // namespace

Node::Node()
{
    ++livingNodes;
}

Node::~Node()
{
    // A child may outlive its parent through other references, and must not point back to it.
    for (Node* node : m_children)
        node->m_parent = nullptr;
    --livingNodes;
}

int Node::liveCount()
{
    return livingNodes;
}

void Node::onEnter()
{
    m_onStage = true;
    // Works on a copy, since entering may add or remove children; the test skips those that have
    // left or have already entered.
    for (Node* node : Children(m_children)) {
        if (m_onStage && node->m_parent == this && !node->m_onStage)
            node->onEnter();
    }
}

void Node::onExit()
{
    m_onStage = false;
    for (Node* node : Children(m_children)) {
        if (node->m_parent == this && node->m_onStage)
            node->onExit();
    }
}

void Node::attach(Node& node)
{
    node.detachFromParent();
    node.m_parent = this;
    node.m_arrival = ++lastArrival;
    // Appending breaks the order only behind a higher neighbour: after 0 and 5, another 5 fits but
    // a 3 needs a sort.
    if (!m_children.empty() && m_children.back()->m_zOrder > node.m_zOrder)
        m_childrenSorted = false;
    m_children.emplace_back(&node);
    node.refreshColor();
    if (m_onStage)
        node.onEnter();
}

void Node::detachFromParent()
{
    if (!m_parent)
        return;
    // The parent's reference may be the last one, and the node is still used below and by callers
    // such as `attach`.
    keepUntilFrameEnd(*this);
    if (m_onStage)
        onExit();
    // Leaving the stage may have removed the node already.
    if (Node* parent = std::exchange(m_parent, nullptr))
        std::erase_if(parent->m_children, [this](const Node* node) { return node == this; });
}

void Node::removeFromParent()
{
    // Detaching alone leaves the node's activity running, so that `attach` can move it to another
    // parent.
    detachFromParent();
    stopActivityBelow();
}

void Node::removeAllChildren()
{
    for (Node* node : Children(children()))
        node->removeFromParent();
}

void Node::removeChildByTag(int tag)
{
    if (Node* node = findByTag(tag))
        node->removeFromParent();
}

void Node::removeChildByName(std::string_view name)
{
    if (Node* node = findByName(name))
        node->removeFromParent();
}

const Node::Children& Node::ownChildren()
{
    // Arrival numbers are unique, so nodes of equal z order keep the order in which they came,
    // though the sort itself is not stable.
    if (!std::exchange(m_childrenSorted, true))
        std::ranges::sort(m_children, {}, [](const Node* node) { return std::pair(node->m_zOrder, node->m_arrival); });
    return m_children;
}

void Node::setZOrder(int zOrder)
{
    if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent)
        return;
    // A node that changes its z order goes behind its new equals in the list, as if just added.
    m_arrival = ++lastArrival;
    m_parent->m_childrenSorted = false;
}

Node* Node::findByName(std::string_view name)
{
    const auto found =
        std::ranges::find(children(), name, [](const Node* node) { return std::string_view(node->m_name); });
    return found == children().end() ? nullptr : found->get();
}

Node* Node::findByTag(int tag)
{
    const auto found = std::ranges::find(children(), tag, [](const Node* node) { return node->m_tag; });
    return found == children().end() ? nullptr : found->get();
}

Node* Node::findByPath(std::string_view path)
{
    const std::size_t slash = path.find('/');
    Node* first = findByName(path.substr(0, slash));
    // For "a/b" this finds "a" and looks for "b" inside it. Only the first child named "a" is
    // tried.
    return first && slash != path.npos ? first->findByPath(path.substr(slash + 1)) : first;
}

void Node::keepStandIn(Node& standIn, std::string_view path)
{
    const std::string owner(m_name.empty() ? pictureName() : m_name);
    // A path that can still be found means that the child exists but has the wrong type.
    logMissing("child", path, (findByPath(path) ? "of another type in \"" : "not found in \"") + owner + '"');
    // Like the child that it stands in for, it has a parent.
    m_standIns.emplace_back(make<Node>())->addChild(&standIn);
}

bool Node::isShown() const
{
    return m_visible && (!m_parent || m_parent->isShown());
}

} // namespace engine
