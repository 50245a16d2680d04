#include "utils/DropoutSet.h"

#include "Scene/Common/Screen.h"

namespace {

constexpr float kSecondsBetweenPetals = 0.3f;
/// Above the screen.
constexpr int kLeastStartHeight = 100;
constexpr int kMostStartHeight = 200;
/// Far above the picture, so that a turn swings it like a pendulum.
constexpr Vec2 kSwingAnchor{0.5f, 3};
constexpr float kPetalScale = 0.5f;
constexpr int kMostDrift = 200;
constexpr float kDepth = 30;
constexpr float kSwingDegrees = 80;
constexpr Orbit kTumble{.zAngleChange = 360, .xAngle = 45};
constexpr float kTumbleSeconds = 3;

} // namespace

bool Petal::init()
{
    addSprite(*this, m_picture);
    setAnchor(kSwingAnchor);
    // Across the whole window and from above its top, so that petals fall past the design area's sides too.
    const Rect window = director().view().windowArea();
    const int x = randomInt(static_cast<int>(window.x), static_cast<int>(window.right()));
    setPosition({x, static_cast<int>(window.top()) + randomInt(kLeastStartHeight, kMostStartHeight)});
    setScale(kPetalScale);
    setCascadeOpacity(true);
    drop();
    return true;
}

void Petal::drop()
{
    int drift = randomInt(0, kMostDrift);
    if (randomFraction() <= 0.5f)
        drift = -drift;
    runAction(sequence(moveTo(m_fFallTime, {x() - drift, director().view().windowArea().y}), removeSelf()));
    setDepth(kDepth);
    runAction(forever(rotateBy(m_fSwingTime, kSwingDegrees)));
    runAction(forever(orbitCamera(kTumbleSeconds, kTumble)));
}

bool DropoutSet::init()
{
    setShownPastDesignArea(true);
    schedule(&DropoutSet::dropPetal, kSecondsBetweenPetals);
    return !m_pictures.empty();
}

void DropoutSet::dropPetal(float)
{
    addChild(Petal::create(m_pictures[randomInt(0, static_cast<int>(m_pictures.size()) - 1)]));
}
