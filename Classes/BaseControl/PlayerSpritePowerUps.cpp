/*
 * Shows the power-ups other than the rush and keeps their flags and frame counts. A magnet is
 * started by addMagnet and counted down by removeMagnet, while its rings and disc keep replacing
 * themselves through callbacks that receive the old picture. The shield is a group of children
 * with neighbouring tags, which protectBroken removes as one range. m_bMagnet and m_bProtect stop
 * a second pickup from adding the pictures again. The attack swing hangs on the sprite from
 * addAttProtect, which must therefore be called before attEffect.
 */
#include "BaseControl/PlayerSprite.h"

#include "BaseControl/EffectContent.h"
#include "BaseControl/MagnetMgr/MagnetMgr.h"
#include "GameData/Formula.h"
#include "GameData/GameData.h"
#include "GamePlay/GamePlayScene.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr int kFirstShieldTag = 550;
constexpr int kShieldParticlesTag = 554;
constexpr int kLastShieldTag = 555;
constexpr int kMagnetRing1Tag = 600;
constexpr int kMagnetRing2Tag = 601;
constexpr int kMagnetDiscTag = 602;
constexpr int kMagnetParticlesTag = 603;
constexpr int kSwingHolderTag = 18;
constexpr int kSwingTag = 12;

constexpr float kMagnetFrames = 150;
constexpr int kGiantFrames = 500;

Action scaleAndFade(float seconds, float scale, int opacity)
{
    return together(scaleTo(seconds, scale), fadeTo(seconds, opacity));
}

void removeIfAny(Node* node)
{
    if (node)
        node->removeFromParent();
}

} // namespace

void PlayerSprite::addMagnet()
{
    GamePlayScene& run = *runLayer();
    // The time is set before the flag is tested, so a magnet picked up while one is working
    // restarts the countdown but adds no second set of pictures.
    m_nMagnetFrames = static_cast<int>(Formula::getInstance()->getMagnetTime(kMagnetFrames, run.rideRates().fMagnetRate,
                                                                             run.petRates().fMagnetRate, 0, 0));
    run.m_pMagnetMgr->adsorbent(MagnetMgr::Reach::Screen);
    if (std::exchange(m_bMagnet, true))
        return;

    GameData::getInstance()->playSound("m_magnet.mp3");
    // Null means that there is no earlier picture to remove.
    MagnetEffectCallback(nullptr);
    MagnetEffect1Callback(nullptr);
    MagnetEffect2Callback(nullptr);
    if (Node* sparks = addParticles(*this, "plist/run_d.plist", effectCenter(), 1))
        sparks->setTag(kMagnetParticlesTag);
}

Sprite* PlayerSprite::addMagnetPicture(std::string_view picture, int tag, int zOrder, float scale, Action pulse)
{
    Sprite& sprite = addSprite(*this, picture, effectCenter(), zOrder);
    sprite.setTag(tag);
    sprite.setScale(scale);
    // Pictures start invisible and rely on the pulse to fade them in.
    sprite.setOpacity(0);
    sprite.runAction(std::move(pulse));
    return &sprite;
}

void PlayerSprite::MagnetEffectCallback(Node* oldRing)
{
    removeIfAny(oldRing);
    // The ring shrinks from 1.5 to 1.3 while it appears, then to 0.4 as it dims. After these 0.4
    // seconds the callback puts a new ring in its place.
    Action pulse = sequence(scaleAndFade(0.2f, 1.3f, 255), scaleAndFade(0.2f, 0.4f, 180),
                            call(this, &PlayerSprite::MagnetEffectCallback));
    m_pMagnetRing1 = addMagnetPicture("battleEffect/magnetCiry.png", kMagnetRing1Tag, 0, 1.5f, std::move(pulse));
}

void PlayerSprite::MagnetEffect1Callback(Node* oldRing)
{
    removeIfAny(oldRing);
    Action pulse = sequence(scaleAndFade(0.2f, 1.7f, 255), scaleAndFade(0.2f, 0.5f, 100),
                            call(this, &PlayerSprite::MagnetEffect1Callback));
    m_pMagnetRing2 = addMagnetPicture("battleEffect/magnetCirg.png", kMagnetRing2Tag, 0, 1.6f, std::move(pulse));
}

void PlayerSprite::MagnetEffect2Callback(Node* oldDisc)
{
    removeIfAny(oldDisc);
    // The first disc rises from 0 to 180 in 0.4 seconds. Its successors start at 100 and reach 255
    // in 0.3, so the glow does not drop to nothing between them.
    Action pulse = sequence(oldDisc ? scaleAndFade(0.3f, 0.3f, 255) : scaleAndFade(0.4f, 0.3f, 180),
                            call(this, &PlayerSprite::MagnetEffect2Callback));
    m_pMagnetDisc = addMagnetPicture("battleEffect/magnetd.png", kMagnetDiscTag, -1, 1.8f, std::move(pulse));
    m_pMagnetDisc->setOpacity(oldDisc ? 100 : 0);
    reseedFromClock();
    m_pMagnetDisc->setRotation(std::floor(randomFloat(0, 360)));
}

void PlayerSprite::removeMagnet()
{
    // A count of 3 ends the magnet on the third call. It then rests at -1, which neither counts
    // down nor ends anything again.
    if (m_nMagnetFrames > 0)
        --m_nMagnetFrames;
    if (!m_bMagnet || m_nMagnetFrames != 0)
        return;
    m_nMagnetFrames = -1;
    m_bMagnet = false;
    // The members are cleared as the pictures go, so none is left pointing at a removed sprite.
    for (Sprite** picture : {&m_pMagnetRing1, &m_pMagnetRing2, &m_pMagnetDisc})
        removeIfAny(std::exchange(*picture, nullptr));
    removeChildByTag(kMagnetParticlesTag);
}

Rect PlayerSprite::getRideAdsorbentRect() const
{
    // On foot the area is empty. On a ride it starts at the ride's left edge, and its size comes
    // from the magnet manager.
    if (!m_bRideLook)
        return {};
    return {{x() - m_rideSize.width * 0.5f, y()}, runLayer()->m_pMagnetMgr->getCheckMoneyArea()};
}

void PlayerSprite::addProtect()
{
    if (std::exchange(m_bProtect, true))
        return;

    int tag = kFirstShieldTag;
    // Tags are handed out in order of creation, so the four pieces get 550 to 553. A fifth would
    // take 554, which belongs to the particles.
    const auto addPiece = [&](std::string_view picture, int zOnRide) -> Sprite& {
        Sprite& piece = addSprite(*this, picture, shieldCenter(), m_bRideLook ? zOnRide : -1);
        piece.setScale(1.4f);
        piece.setTag(tag++);
        return piece;
    };
    addPiece("flyEffect/fly_effect2.png", -1)
        .runAction(sequence(rotateBy(1, 360), call(this, &PlayerSprite::addProtectStep1Callback)));
    addPiece("flyEffect/fly_effect12.png", 0);
    addPiece("flyEffect/fly_effect13.png", 0).runAction(forever(rotateBy(1, 360)));
    Sprite& haze = addPiece("flyEffect/fly_effect10.png", -1);
    haze.setOpacity(0);
    // The wait and the fade add up to one second, so the haze is fully there just as the first
    // piece finishes its turn and is removed. Its own callback then sets it spinning.
    haze.runAction(sequence(delay(0.7f), fadeTo(0.3f, 80), call(this, &PlayerSprite::addProtectStep2Callback)));
    if (Node* sparks = addParticles(*this, "plist/protectd.plist", shieldCenter(), 1)) {
        sparks->setScale(1.4f);
        sparks->setTag(kShieldParticlesTag);
    }
}

void PlayerSprite::addProtectStep1Callback(Node* piece)
{
    piece->removeFromParent();
}

void PlayerSprite::addProtectStep2Callback(Node* piece)
{
    piece->stopAllActions();
    piece->runAction(forever(rotateBy(1, 360)));
}

void PlayerSprite::protectBroken()
{
    if (!std::exchange(m_bProtect, false))
        return;
    GameData::getInstance()->playSound("broken.mp3");
    removeChildrenTagged(kFirstShieldTag, kLastShieldTag);
}

void PlayerSprite::addPotion()
{
    GameData::getInstance()->playSound("m_get_ruby.mp3");
    runLayer()->ChangeCoin();
}

void PlayerSprite::big()
{
    // A second potion of this kind sets the count back to 500 instead of adding to it.
    m_nBigFrames = kGiantFrames;
}

Sprite* PlayerSprite::addAttProtect()
{
    // The sprite is returned without a parent, and the caller has to add it to a node.
    m_pAttProtect = Sprite::create("protect_att17.png");
    m_pAttProtect->setAnchor({0, 0.5f});
    m_pAttProtect->setPosition({180, 50});
    return m_pAttProtect;
}

void PlayerSprite::attEffect()
{
    m_bAttack = true;
    // Removing the earlier holder first means that a quick second attack does not stack two
    // swings.
    m_pAttProtect->removeChildByTag(kSwingHolderTag);
    Sprite* holder = m_pAttProtect->addChild(Sprite::create(), 0, kSwingHolderTag);
    holder->setPosition({0, 150});

    Sprite& swing = addSprite(*holder, "battleEffect/battle.png", {-10, 8});
    swing.setScale(0.7f);
    swing.setTag(kSwingTag);
    swing.runAction(sequence(fadeIn(0.05f), delay(0.05f), fadeOut(0.05f), call(this, &PlayerSprite::endEffect)));
}

void PlayerSprite::endEffect(Node* swing)
{
    // The holder was made for this one swing, so it is removed and takes the swing with it.
    swing->parent()->removeFromParent();
}
