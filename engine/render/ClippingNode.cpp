/*
 * Draws a node's children through a mask that another node draws, leaving the masking itself to
 * the renderer.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::drawTree(Renderer& renderer, const Transform& toWorld)
{
    const auto drawStencil = [&] {
        if (m_stencil)
            m_stencil->visit(renderer, toWorld);
    };
    // Named with its class, since a plain call would come back to this override without end.
    const auto drawContent = [&] { Node::drawTree(renderer, toWorld); };
    // Passed by reference: both lambdas live only until this call returns.
    renderer.drawMasked(std::ref(drawStencil), std::ref(drawContent), m_threshold, m_inverted);
}

} // namespace engine
