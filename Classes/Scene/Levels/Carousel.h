#pragma once

#include "Prelude.h"

/// Items spaced evenly on a flat ellipse, the one at angle 0 in front. Angles are radians.
class Carousel : public Layer {
public:
    float getAngle() const { return m_fAngle; }
    void setAngle(float angle) { m_fAngle = angle; }
    float getUnitAngle() const { return m_fUnitAngle; }
    void setUnitAngle(float angle) { m_fUnitAngle = angle; }
    void reset() { m_fAngle = 0; }

    /// Snaps the angle to a whole number of items. A turn of more than a third of one counts as one.
    void rectify(bool forward);
    /// The index of the item in front.
    int getCurrentItem() const;
    /// Half the width of finger travel turns by one item.
    float disToAngle(float dx) const;
    void updatePosition();

protected:
    static constexpr float kAnimationSeconds = 0.3f;

    /// The items stand `lift` above the ellipse, the front one at `frontZ` less its height on it.
    Carousel(float lift, int frontZ) : m_fLift(lift), m_nFrontZ(frontZ) {}

    void addItem(Node& holder, Node* item);
    void animateToPlaces();
    void stopItems();

    std::vector<RefPtr<Node>> m_items;

private:
    struct Place {
        Vec2 position;
        int zOrder;
        int opacity;
        float scale;
    };
    Place placeOf(std::size_t index) const;

    float m_fLift;
    int m_nFrontZ;
    float m_fAngle = 0;
    float m_fUnitAngle = 0;
};
