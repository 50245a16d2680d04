#pragma once

#include "engine/ui/Scroller.h"

namespace engine {

/// Its children live in an inner container that is at least as large as the view and starts at the top left. It glides
/// on after a drag, and can be made to come to rest only where its cells are whole.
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
    /// At rest, the content stands a whole number of steps from its start, or at its end: the pitch of cells that fill
    /// the view whole at the start shows them whole at every stop. 0, the default, lets it rest anywhere.
    void setSnapStep(float step) { m_snapStep = step; }

protected:
    void released(float speed) override { m_glideSpeed = speed; }
    void coast(float dt) override;

private:
    void jumpTo(float offset);
    /// The stop nearest to where the content stands.
    float nearestStop() const;

    Size m_wantedInnerSize;
    float m_glideSpeed = 0;
    float m_snapStep = 0;
};

} // namespace engine
