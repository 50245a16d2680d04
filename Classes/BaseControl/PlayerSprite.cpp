/*
 * Builds the runner and its helper nodes. init copies the saved counters, then gives the body
 * either the ride's parts or the role's frame lists, and adds the healing effect last, because its
 * position depends on the look chosen. Both looks end by laying four invisible hit boxes over the
 * runner as its children, so the boxes move and scale with it. The remaining methods show or hide
 * the jet, play the voice and work out where effects belong; m_bRideLook decides between the two
 * looks throughout.
 */
#include "BaseControl/PlayerSprite.h"

#include "BaseControl/SayTips.h"
#include "Config/RideConfig.h"
#include "GameData/PlayerData.h"
#include "GameData/StoreKeys.h"
#include "GamePlay/GamePlayScene.h"
#include "Scene/Common/Screen.h"
#include "utils/SpriteWithHue.h"

namespace {

constexpr int kGuideRole = 1;

PlayerSprite::Frames namesIn(const std::string& list)
{
    return RoleConfig::splitString(list.c_str(), ",");
}

bool isRideRecoloured()
{
    // With nothing stored the index is -1, which matches no recoloured ride.
    const int rideIndex = store().getInt(StoreKey::RideIndex, -1);
    return rideIndex == 1 || rideIndex == 4 || rideIndex == 5;
}

} // namespace

int runRoleIndex()
{
    return PlayerData::getInstance()->m_bIsGuide ? kGuideRole : RoleConfig::getStoredRole();
}

bool PlayerSprite::init()
{
    setAnchor(kFootAnchor);
    setPosition({220, 350});
    setZOrder(1);
    setTag(RunTag::Runner);

    const PlayerData& record = *PlayerData::getInstance();
    m_fRunDistance = static_cast<float>(record.m_nDistance);
    m_fRunScore = record.m_fScore;
    m_nBlood = record.m_nHp;

    loadSpriteFrame();
    m_pBody = addChild(Sprite::create());
    m_pBody->setAnchor({0.5f, 0.6f});
    m_pBody->setCascadeOpacity(true);

    // The guide run shows the role on foot even when the player has a ride, in step with
    // runRoleIndex, which then picks the guide's role.
    m_bRideLook = RideConfig::gethasRide() && !record.m_bIsGuide;
    if (m_bRideLook)
        zjComponent();
    else
        buildRoleLook();
    loadAddBloodAction();
    return true;
}

void PlayerSprite::loadSpriteFrame()
{
    m_pSpriteFrameCache = &spriteFrames();
    if (Texture* dust = textures().load("load.png"))
        m_pSpriteFrameCache->add("load.png", SpriteFrame::create(dust, {0, 0, 99, 97}));
}

void PlayerSprite::buildRoleLook()
{
    setScale(0.9f);
    int act = 0;
    // The act number rises by one per list, so the run frames come from act 0 and the hurt frames
    // from act 7. Changing the order of the lists would mix up the animations.
    for (Frames* frames : {&m_vecRunFrames, &m_vecJumpFrames, &m_vecJump2Frames, &m_vecJump3Frames, &m_vecJump4Frames,
                           &m_vecFlyFrames, &m_vecLandFrames, &m_vecHurtFrames})
        *frames = namesIn(RoleConfig::getAct(runRoleIndex(), act++).szFrames);
    runAction(getJumpAction());

    m_pHeadRect = getHitSpriteRect(50, 120, 50, 20);
    m_pFrontRect = getHitSpriteRect(100, 40, 20, 90);
    m_pFootRect = getHitSpriteRect(30, 0, 60, 20);
    m_pBodyRect = getHitSpriteRect(20, 10, 100, 130);
}

void PlayerSprite::zjComponent()
{
    // The hull sets the width and the first part of the height, and both stay 0 without a hull
    // picture. The rider is seated from the hull's height alone, so it must be placed before the
    // wheels raise h.
    const RideConfig::Ride ride = RideConfig::getRide(RideConfig::getRoleId(), RideConfig::getRideId());

    float w = 0;
    float h = 0;
    if (const Frames hull = namesIn(ride.szList3); !hull.empty()) {
        Sprite* part = addRidePart(hull.front(), 9);
        w = part->width();
        h = part->height();
        part->setY(h * 0.4f);
    }

    Sprite* rider = m_pBody->addChild(Sprite::create(), 10);
    rider->setY(h * 0.4f);
    addZjSprite(rider, namesIn(ride.szList2));

    if (RideConfig::getIsRide() && (RideConfig::getRideId() == 0 || RideConfig::getRideId() == 1)) {
        m_pJet = &addLoopingEffect(*m_pBody, "car/pengyanxiaoguo.csb", {-100, 20}, 1);
        m_pJet->setScale(0.8f);
    }
    // Only 0.8 of a wheel counts towards the height. A hull 100 high with wheels of 50 gives h =
    // 140.
    if (const Frames wheels = namesIn(ride.szList4); !wheels.empty())
        h += addWheels(wheels.front(), w) * 0.8f;
    if (const Frames fixed = namesIn(ride.szList1); !fixed.empty())
        addSprite(*this, fixed.front()).setAnchor({0.5f, 0});

    m_rideSize = {w, h};
    m_pBody->runAction(forever(thereAndBack(scaleBy(0.1f, 1, 0.98f))));
    m_pBody->setCascadeColor(true);
    // Kept so that getHurtAction can bring the body back to this colour after its red flash.
    m_rideColor = m_pBody->color();

    // Here x counts from the middle of the ride, hence the negative offsets. With w = 200 and h =
    // 140 the head box starts at (-50, 77) and is 100 wide.
    m_pHeadRect = getHitSpriteRect(-0.25f * w, 0.55f * h, 0.5f * w, 20);
    m_pFrontRect = getHitSpriteRect(0.3f * w, 20, 20, 0.4f * h);
    m_pFootRect = getHitSpriteRect(-0.45f * w, 0, 0.75f * w, 20);
    m_pBodyRect = getHitSpriteRect(-0.4f * w, 0, 0.8f * w, 0.6f * h);
}

Sprite* PlayerSprite::addRidePart(const std::string& picture, int zOrder)
{
    SpriteWithHue* part = SpriteWithHue::createWithSpriteFrameName(picture);
    // An empty sprite takes the place of a picture that cannot be made, so callers can use the
    // result without a null check.
    if (!part)
        return m_pBody->addChild(Sprite::create(), zOrder);
    if (isRideRecoloured())
        part->setHue(toRadians(-90));
    return m_pBody->addChild(part, zOrder);
}

/// Returns the height of a wheel.
float PlayerSprite::addWheels(const std::string& picture, float rideWidth)
{
    Sprite* back = addRidePart(picture, 0);
    Sprite* front = addRidePart(picture, 0);
    const Size wheel = back->size();
    // Both wheels are set in from the ends of the hull. For a ride 200 wide and a wheel of 50 by
    // 50, the back one lands at x = -65, the front one at 67.5, and both at y = 6.
    back->setPosition({-(rideWidth * 0.5f - wheel.width * 0.7f), wheel.height * 0.12f});
    front->setPosition({rideWidth * 0.5f - wheel.width * 0.65f, wheel.height * 0.12f});
    for (Sprite* spinning : {back, front})
        spinning->runAction(forever(rotateBy(0.2f, 360)));
    return wheel.height;
}

void PlayerSprite::addZjSprite(Sprite* sprite, const Frames& frames)
{
    if (!frames.empty())
        sprite->runAction(forever(animate(frames, 0.05f)));
}

Sprite* PlayerSprite::getHitSpriteRect(float x, float y, float w, float h, int opacity)
{
    // The picture merely gives the box a body: it is stretched to w by h and, at the default
    // opacity of 0, does not show. The bottom left anchor makes (x, y) the box's lower left
    // corner.
    Sprite& box = addSprite(*this, "AlbumArtSmall.jpg", {x, y});
    box.setAnchor(kAnchorBottomLeft);
    box.setSize({w, h});
    box.setOpacity(opacity);
    return &box;
}

void PlayerSprite::loadAddBloodAction()
{
    m_pAddBlood = &addLayout(*this, "res/csb/huixie_xiaoguo.csb");
    m_pAddBloodTimeline = &m_pAddBlood->timeline();
    m_pAddBlood->setVisible(false);
    m_pAddBlood->setScale(0.8f);
    const int rideX = RideConfig::getIsRide() ? -20 : 0;
    m_pAddBlood->setPosition({m_bRideLook ? rideX : 80, 90});
}

void PlayerSprite::showJet(bool show)
{
    if (m_pJet)
        m_pJet->setVisible(show);
}

bool PlayerSprite::isShowJet() const
{
    return m_pJet && m_pJet->isVisible();
}

void PlayerSprite::displaySayTips(RoleConfig::MySound kind)
{
    // The tips node is made on first use and kept, so later calls only give it the current role
    // and kind.
    if (m_pSayTips) {
        m_pSayTips->resetRole(runRoleIndex(), kind);
        m_pSayTips->setZOrder(zOrder() + 1);
    } else {
        m_pSayTips = addChild(SayTips::create(runRoleIndex(), kind));
        m_pSayTips->setPosition({150, 150});
    }
    // In a run only the voice is heard.
    m_pSayTips->setVisible(false);
    m_pSayTips->randSay();
}

GamePlayScene* PlayerSprite::runLayer() const
{
    // Null unless the runner is a direct child of a GamePlayScene; the rush methods test for this.
    return dynamic_cast<GamePlayScene*>(parent());
}

// In the ride look the runner has no size of its own, and its effects stand above its origin.
Vec2 PlayerSprite::effectCenter() const
{
    return size().center() + Vec2{0, m_bRideLook ? 60 : 0};
}

Vec2 PlayerSprite::shieldCenter() const
{
    if (!m_bRideLook)
        return size().center();
    return RideConfig::getIsRide() ? Vec2{0, 65} : Vec2{15, 60};
}

void PlayerSprite::removeChildrenTagged(int first, int last)
{
    // The loop walks a copy of the list, since removing a child changes the original. Both ends of
    // the tag range are included.
    for (Node* node : Children(children())) {
        if (node->tag() >= first && node->tag() <= last)
            node->removeFromParent();
    }
}
