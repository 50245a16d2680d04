/*
 * Builds the runner's actions and swaps one for another. The getters return a fresh action, and
 * playJumpAction puts it in place of what is running; landing and the on-foot wince lead back to
 * playRunAction by themselves. The ride look has no frames, so its jumps are turns of the whole
 * runner instead. A hit is shown by hurtEffect, called once a frame, until endHurtEffect restores
 * full opacity.
 */
#include "BaseControl/PlayerSprite.h"

#include "GamePlay/GamePlayScene.h"
#include "Scene/Common/Screen.h"

namespace {

Action turnAndSettle(float seconds, float degrees)
{
    return sequence(rotateBy(seconds, degrees), rotateTo(0.05f, 0));
}

} // namespace

void PlayerSprite::playJumpAction(Action action)
{
    // This must come before stopAllActions: it looks for the blink action to decide whether to
    // show the runner again. In the other order a runner caught in a hidden phase would stay
    // hidden.
    stopBlinking();
    stopAllActions();
    // Straightens a runner whose turn was cut off halfway.
    runAction(rotateTo(0.02f, 0));
    runAction(std::move(action));
}

void PlayerSprite::playRunAction()
{
    playJumpAction(isOnGround() ? getRunAction() : getJumpAction());
}

Action PlayerSprite::getRunAction() const
{
    return forever(animate(m_vecRunFrames, 0.05f)).tagged(ActionTag::Run);
}

Action PlayerSprite::getJumpAction() const
{
    if (m_bRideLook)
        return turnAndSettle(0.15f, -20).tagged(ActionTag::Jump1);
    return forever(animate(m_vecJumpFrames, 0.15f)).tagged(ActionTag::Jump1);
}

Action PlayerSprite::airJump(const Frames& frames, float secondsPerFrame, Action rideTurn, int tag)
{
    // Merely building an air jump hides the jet, so ask for one only when the jump really starts.
    showJet(false);
    return (m_bRideLook ? std::move(rideTurn) : forever(animate(frames, secondsPerFrame))).tagged(tag);
}

Action PlayerSprite::getJump2Action()
{
    if (!m_bRideLook)
        addJumpPuffs();
    return airJump(m_vecJump2Frames, 0.05f, turnAndSettle(0.2f, 360), ActionTag::Jump2);
}

Action PlayerSprite::getJump3Action()
{
    return airJump(m_vecJump3Frames, 0.04f, turnAndSettle(0.09f, -60), ActionTag::Jump3);
}

Action PlayerSprite::getJump4Action()
{
    return airJump(m_vecJump4Frames, 0.04f, turnAndSettle(0.09f, -60), ActionTag::Jump4);
}

void PlayerSprite::addJumpPuffs()
{
    constexpr struct {
        const char* picture;
        Vec2 position;
        float rotation;
        Vec2 growth;
        int tag;
    } kPuffs[] = {
        {"flyEffect/fly_effect15.png", {7, -20}, 30, {1.6f, 1.15f}, 590},
        {"flyEffect/fly_effect18.png", {-38, -90}, -60, {1, 1.4f}, 591},
    };
    for (const auto& puff : kPuffs) {
        // The puffs lie behind the runner and remove themselves after 0.2 seconds.
        Sprite& sprite = addSprite(*this, puff.picture, puff.position, -1);
        sprite.setRotation(puff.rotation);
        sprite.setTag(puff.tag);
        sprite.runAction(
            sequence(together(scaleBy(0.2f, puff.growth.x, puff.growth.y), moveBy(0.2f, {0, -8})), removeSelf()));
    }
}

Action PlayerSprite::getFlyAction() const
{
    // Two loops, or the flight's frames would play once and then stand still for the rest of a bob.
    return together(forever(animate(m_vecFlyFrames, 0.1f)), forever(thereAndBack(jumpBy(2, {}, 50, 1))))
        .tagged(ActionTag::RushFlight);
}

Action PlayerSprite::getPlayerLoadAction()
{
    return sequence(animate(m_vecLandFrames, 0.06f), call(this, &PlayerSprite::playRunAction));
}

Action PlayerSprite::getHurtAction()
{
    const Action knockBack = moveBy(0.05f, {-20, 0});
    if (m_bRideLook) {
        // The flash runs on the body, because that holds the ride's parts, while the returned
        // action moves the runner.
        m_pBody->runAction(sequence(tintTo(0.05f, {255, 1, 1}), tintTo(0.05f, m_rideColor)));
        return thereAndBack(knockBack);
    }
    // Only the first hurt frame is shown; an empty list is passed on as empty, so front is not
    // called on it.
    const Frames wince = m_vecHurtFrames.empty() ? Frames{} : Frames{m_vecHurtFrames.front()};
    return sequence(thereAndBack(together(animate(wince, 0.05f), knockBack)), call(this, &PlayerSprite::playRunAction));
}

Action PlayerSprite::getNoHurtAction() const
{
    return forever(together(animate(m_vecRunFrames, 0.05f), toggleVisibility(), delay(0.02f))).tagged(ActionTag::Blink);
}

void PlayerSprite::stopBlinking()
{
    if (!hasAction(ActionTag::Blink))
        return;
    stopAction(ActionTag::Blink);
    setVisible(true);
}

void PlayerSprite::hurtEffect()
{
    constexpr int kBands = 10;
    constexpr int kStep = 50;
    // With 125 immunity frames a band is 12 frames long and the flicker stops at the 120th. Frames
    // 1 to 11 lower the opacity and 12 to 23 raise it. Below 10 immunity frames the band length is
    // 0, and the return then also prevents a division by zero.
    const int bandLength = static_cast<int>(runLayer()->immunityFrames() / kBands);
    if (++m_nHurtFrames >= kBands * bandLength)
        return;
    // The opacity wraps round on purpose: that is the flicker.
    setOpacity(static_cast<std::uint8_t>(opacity() + (m_nHurtFrames / bandLength % 2 == 0 ? -kStep : kStep)));
    m_pBody->setOpacity(opacity());
}

void PlayerSprite::endHurtEffect()
{
    m_nHurtFrames = 0;
    stopBlinking();
    setOpacity(255);
    m_pBody->setOpacity(255);
}
