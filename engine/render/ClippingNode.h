#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where the stencil draws or, inverted, only where it does not. The stencil is placed in
/// this node's coordinates, and may also be somebody's child.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    void setInverted(bool inverted);
    /// Only stencil pixels with more alpha than this count. At 1, the default, whole pictures count.
    void setAlphaThreshold(float threshold);
};

} // namespace engine
