#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a share of a picture, anchored at its centre. It starts at 0 percent.
class ProgressTimer : public Node {
public:
    enum class Kind {
        /// Grows from the left.
        Bar,
        /// Sweeps clockwise from the top.
        Radial,
    };
    static ProgressTimer* create(std::string_view picture, Kind kind);

    float percentage() const { return m_percentage; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);
    /// From the right, or anticlockwise.
    void setReversed(bool reversed) { m_reversed = reversed; }
    std::string_view pictureName() const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    // `box` is what trimming has left of the picture, from its bottom left.
    void drawBar(Renderer& renderer, const Transform& toWorld, const Rect& box, float share) const;
    void drawSweep(Renderer& renderer, const Transform& toWorld, const Rect& box, float share) const;

    RefPtr<SpriteFrame> m_picture;
    Kind m_kind = Kind::Bar;
    float m_percentage = 0;
    bool m_reversed = false;
};

} // namespace engine
