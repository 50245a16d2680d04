#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

enum class FitPolicy {
    /// The whole design area, with bars where the window has another shape.
    ShowAll,
    /// The design height, and as much width as the window's shape gives.
    FixedHeight,
};

/// Maps design coordinates onto the window's pixels.
class View {
public:
    View(std::string title, Size frameSize);

    const std::string& title() const { return m_title; }
    /// The window, in pixels. The design size stays, with bars if need be, until it is set again.
    Size frameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels);

    Size designSize() const { return m_designSize; }
    void setDesignResolution(Size size, FitPolicy policy);
    /// Applies the policy to the present frame size.
    void refit();

    /// Where the design area lies in the window, in whole pixels from the bottom left.
    Rect viewport() const;
    /// The whole window in design units: the design area and the bars around it.
    Rect windowArea() const;
    /// Pixels per design unit.
    float pixelScale() const;
    /// From window pixels, counted from the top left.
    Vec2 toDesign(Vec2 pixel) const;

private:
    std::string m_title;
    Size m_frameSize;
    Size m_wantedSize;
    Size m_designSize;
    FitPolicy m_policy = FitPolicy::ShowAll;
};

} // namespace engine
