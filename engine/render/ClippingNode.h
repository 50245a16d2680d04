#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where the stencil draws or, inverted, only where it does not. The stencil is placed in
/// this node's coordinates, and may also be somebody's child.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* stencil) { m_stencil = stencil; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    /// Only stencil pixels with more alpha than this count. At 1, the default, whole pictures count.
    void setAlphaThreshold(float threshold) { m_threshold = threshold; }

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<Node> m_stencil;
    bool m_inverted = false;
    float m_threshold = 1;
};

} // namespace engine
