#pragma once

#include "engine/ui/Scroller.h"

namespace engine {

/// Its children live in an inner container that is at least as large as the view and starts at the top left. It glides
/// on after a drag.
class ScrollView : public Scroller {
public:
    explicit ScrollView(Direction direction = Direction::Vertical) : Scroller(direction) {}
    static ScrollView* create(Direction direction = Direction::Vertical) { return make<ScrollView>(direction); }

    Size innerSize() const { return content().size(); }
    /// Goes back to the start.
    void setInnerSize(Size size);
    void setSize(Size size) override;
    void jumpToStart() { jumpTo(0); }
    void jumpToEnd() { jumpTo(range()); }

protected:
    void released(float speed) override { m_glideSpeed = speed; }
    void coast(float dt) override;

private:
    void jumpTo(float offset);

    Size m_wantedInnerSize;
    float m_glideSpeed = 0;
};

} // namespace engine
