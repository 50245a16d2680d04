// Looks of the runner that the present rules do not use.

#include "BaseControl/PlayerSprite.h"

#include "BaseControl/EffectContent.h"
#include "GamePlay/RunTags.h"
#include "Scene/Common/Screen.h"

void PlayerSprite::playRunEffect()
{
    addParticles(*this, "plist/run_t.plist", size().center(), -1);
}

void PlayerSprite::playRunEffect1Callback(Node* line)
{
    constexpr int kTrailTag = 580;
    // Each line lives for 0.7 seconds and then calls this method with itself, which swaps it for a
    // new one, so the trail renews itself without end. The line passed in must not be null.
    line->removeFromParent();
    Sprite& next = addSprite(*this, "scolorline1.png", size().center(), -1);
    next.setTag(kTrailTag);
    next.runAction(sequence(delay(0.1f), moveBy(0.4f, {-300, 0}), fadeOut(0.2f),
                            call(this, &PlayerSprite::playRunEffect1Callback)));
}

Action PlayerSprite::getAttAction()
{
    return sequence(thereAndBack(animate(numberedNames("att%d.png", 1, 6), 0.05f)),
                    call(this, &PlayerSprite::playRunAction))
        .tagged(ActionTag::Attack);
}

Action PlayerSprite::getJumpAction2() const
{
    const Frames frames{"jump01.png", "jump02.png", "jump02.png", "jump03.png",
                        "jump03.png", "jump02.png", "jump01.png", "jump09.png"};
    // The landing point is worked out from the position at the time of this call, so the action
    // should be built just before it is run.
    return together(animate(frames, 0.15f), jumpTo(0.45f, position() + Vec2{20, 20}, 80, 2));
}

Action PlayerSprite::getPetRunAction()
{
    return forever(animate(numberedNames("petRun%d.png", 1, 6), 0.1f)).tagged(ActionTag::PetRun);
}

Action PlayerSprite::getPetLightAction()
{
    // The endless run loop has to stand last, since a step after it would not get its turn.
    return sequence(animate(numberedNames("petLight%d.png", 1, 5), 0.15f), getPetRunAction());
}

Action PlayerSprite::getPetMoveAction()
{
    return forever(thereAndBack(moveBy(2, {0, -50})));
}

void PlayerSprite::ImmuneAction()
{
    runAction(sequence(fadeTo(0.4f, 50), fadeTo(0.4f, 200)));
}

Rect PlayerSprite::getPlayerRect() const
{
    // The rectangle is centred on x and rises from y. On foot at (220, 350) it starts at (170,
    // 350) and measures 100 by 100.
    const Size box = m_bRideLook ? m_rideSize : Size{100, 100};
    return {{x() - box.width * 0.5f, y()}, box};
}

void PlayerSprite::removeFlyEffect()
{
    // Clearing the pointer lets the next addMoveClip make a new holder.
    if (m_pFlyEffectNode)
        std::exchange(m_pFlyEffectNode, nullptr)->removeFromParent();
}

Sprite* PlayerSprite::addMoveClip(Texture* texture, float x, float y, int rectIndex, int opacity, bool pulse,
                                  bool drift, bool flap)
{
    if (!texture)
        return nullptr;
    if (!m_pFlyEffectNode)
        m_pFlyEffectNode = addChild(Node::create(), -1);
    // Cells are as wide as the texture is high: in a strip of 300 by 100, index 2 starts at x =
    // 200. The index is not checked against the width.
    const float cell = texture->size().height;
    Sprite* clip =
        m_pFlyEffectNode->addChild(Sprite::create(SpriteFrame::create(texture, {rectIndex * cell, 0, cell, cell})));
    clip->setPosition({x, y});
    clip->setOpacity(opacity);
    // The three movements are separate loops on the same clip, so they can be combined freely, and
    // each comes back to where it began.
    if (pulse)
        clip->runAction(forever(thereAndBack(scaleBy(0.5f, 1.1f))));
    if (drift)
        clip->runAction(forever(thereAndBack(moveBy(1, {-20, 0}))));
    if (flap)
        clip->runAction(forever(sequence(rotateBy(0.08f, 20), rotateBy(0.06f, -20))));
    return clip;
}
