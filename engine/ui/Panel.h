#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A plain container, placed by its bottom-left corner, with a colour or a picture behind it if given one.
class Panel : public ImageView {
public:
    Panel() { setAnchor(kAnchorBottomLeft); }
    static Panel* create(Size size = {});

    Color fill() const { return m_fill; }
    void setFill(Color color) { m_fill = color; }
    bool isClipping() const { return m_clipping; }
    /// What lies outside is then neither drawn nor touched.
    void setClipping(bool clip) { m_clipping = clip; }

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Color m_fill = kWhite.withAlpha(0);
    bool m_clipping = false;
};

} // namespace engine
