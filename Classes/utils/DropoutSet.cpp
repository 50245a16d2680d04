#include "utils/DropoutSet.h"

#include "Scene/Common/Screen.h"

bool Petal::init()
{
    addSprite(*this, m_picture);
    setAnchor({0.5f, 3});
    const int x = randomInt(0, static_cast<int>(visibleSize().width));
    setPosition({x, static_cast<int>(visibleSize().height) + randomInt(100, 200)});
    setScale(0.5f);
    setCascadeOpacity(true);
    drop();
    return true;
}

void Petal::drop()
{
    int drift = randomInt(0, 200);
    if (randomFraction() <= 0.5f)
        drift = -drift;
    runAction(sequence(moveTo(m_fFallTime, {x() - drift, 0}), removeSelf()));
    setDepth(30);
    runAction(forever(rotateBy(m_fSwingTime, 80)));
    runAction(forever(orbitCamera(3, {.zAngleChange = 360, .xAngle = 45})));
}

bool DropoutSet::init()
{
    schedule(&DropoutSet::dropPetal, 0.3f);
    return !m_pictures.empty();
}

void DropoutSet::dropPetal(float)
{
    addChild(Petal::create(m_pictures[randomInt(0, static_cast<int>(m_pictures.size()) - 1)]));
}
