#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Fills from the left. A sliced picture is stretched and keeps both its ends; any other is cut off.
class LoadingBar : public Widget {
public:
    static LoadingBar* create(std::string_view picture, float percent = 0);

    float percent() const { return m_percent; }
    /// Clamped to 0..100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float m_percent = 0;
};

} // namespace engine
