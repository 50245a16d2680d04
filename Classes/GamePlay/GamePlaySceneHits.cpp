/*
 * Finds what the runner meets in the map segments and carries out the result: damage, kills,
 * score, bounces, pick-ups or the end of the run. tmxCheckAllNode() walks the objects and
 * hitObject() hands each candidate to a handler chosen by its tag. The handlers test finer parts
 * of the runner, such as front, head and feet, and then change speed, blood, energy and score in
 * place. Blood lost to enemies and obstacles, and the goal, are judged by update() in the next
 * frame, while a deadly object calls displayRelive() at once.
 */
#include "GamePlay/GamePlayScene.h"

#include "BaseControl/EffectContent.h"
#include "BaseControl/FlyObjMgr.h"
#include "GameData/Formula.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GameData/PropManage.h"
#include "GamePlay/HitBoxes.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr float kEnemyDamage = 50;
constexpr float kObstacleDamage = 80;
constexpr float kBigPetReach = 110;
constexpr float kWingedRushDistance = 30;

enum class Rating { Perfect, Great, None };

/// The later the swing, the better it pays.
constexpr struct {
    float reach;
    float score;
    Rating rating;
    int energy;
} kStrikes[] = {{70, 200, Rating::Perfect, 8}, {110, 100, Rating::Great, 0}, {140, 50, Rating::None, 0}};

// Moves only the right edge, so the reach grows ahead of the runner and not behind.
Rect widened(Rect box, float by)
{
    box.width += by;
    return box;
}

float flyingScoreBase(const Node& object)
{
    constexpr std::array<float, PickUpSprite::kKinds> kCoins{50, 15, 25, 80};
    constexpr std::array<float, PickUpSprite::kKinds> kPets{70, 80, 90, 100};
    // The cast requires a PickUpSprite, so callers must have checked the tag. A kind outside the
    // tables scores 10; kind 3 scores 80 as a coin and 100 otherwise.
    const int kind = static_cast<const PickUpSprite&>(object).m_nKind;
    if (kind < 0 || kind >= PickUpSprite::kKinds)
        return 10;
    return (object.tag() == RunTag::FlyingCoin ? kCoins : kPets)[kind];
}

} // namespace

void GamePlayScene::tmxCheckAllNode()
{
    const Rect reach = runnerReach();
    checkMissileGuide(reach);
    for (TileMap* segment : m_pMapArray) {
        // Done before the range test, so that segments the runner has not reached are cleared as
        // well.
        if (m_bClearScreen)
            clearSegment(*segment);
        // A swing reaches past the body, so a segment counts 200 earlier while attacking: one that
        // starts at 500 is skipped with the reach ending at 400, but searched during a swing.
        if (reach.right() < segment->x() - (m_bAttacking ? 200 : 0) || reach.right() > segment->x() + segment->width())
            continue;

        // A copy, since a hit may remove its object.
        m_vecObjectsInPass.assign(segment->children().begin(), segment->children().end());
        for (Node* object : m_vecObjectsInPass) {
            if (!object->isVisible() || object->tag() == kNoTag)
                continue;
            const Rect box = objectRect(*object);
            checkObjectGuide(*object, box, reach);
            // Obstacles must pass at any distance because they start to glow before contact, and a
            // swing hits things the body does not touch yet. The handlers therefore cannot take
            // contact for granted.
            const bool isNear = object->tag() == RunTag::Obstacle || m_bAttacking || reach.intersects(box);
            if (isNear && hitObject(*segment, *object, box) == Pass::Stop)
                return;
        }
    }
}

Rect GamePlayScene::runnerReach() const
{
    const Rect body = originRect(*m_pPlayer->m_pBodyRect);
    // A rush covers the height from 0 to 960, so objects above or below the body are met too.
    return m_bIsRush ? Rect{body.x, 0, body.right() + 60, 960} : body;
}

void GamePlayScene::clearSegment(TileMap& segment)
{
    // Works on a copy, since killEnemy() takes enemies out of the segment. These kills add no
    // score and do not count in the record.
    for (Node* object : Children(segment.children())) {
        const Vec2 corner = objectRect(*object).origin();
        if (!object->isVisible() || corner.x < -200 || corner.x > 1440)
            continue;
        if (RunTag::isEnemy(object->tag()))
            killEnemy(*object, corner, object->tag(), false);
        else if (object->tag() == RunTag::Obstacle || RunTag::isDeadly(object->tag()))
            object->setVisible(false);
    }
}

// Stop ends the pass of tmxCheckAllNode() for this frame, including the remaining segments; GoOn
// moves to the next object. Tags without a handler are ignored.
GamePlayScene::Pass GamePlayScene::hitObject(TileMap& segment, Node& object, const Rect& box)
{
    const int tag = object.tag();
    const bool isTread = tag == RunTag::BluePlate || tag == RunTag::TreadBox;
    if ((isTread || tag == RunTag::SpringPlate) && m_fRushDistance > 0)
        return Pass::Stop;
    if (tag == RunTag::EndMarker)
        return hitEndMarker(object, box.origin());

    if (RunTag::isEnemy(tag)) {
        hitEnemy(segment, object, box);
    } else if (isTread) {
        hitTreadObject(segment, object, box.origin());
    } else if (RunTag::isDeadly(tag)) {
        hitDeadlyObject(object);
    } else if (tag == RunTag::Obstacle) {
        hitObstacle(object, box.origin());
    } else if (tag == RunTag::SpringPlate) {
        hitSpringPlate(object);
    } else if (tag == RunTag::SmallJewelPet) {
        hitSmallJewelPet(object);
    } else if (tag == RunTag::BigJewelPet) {
        hitBigJewelPet(segment, object, box);
    } else if (RunTag::isWingedProp(tag) && object.hasAction(ActionTag::Hop)) {
        checkCoinHit(&object);
    }
    return Pass::GoOn;
}

void GamePlayScene::hitEnemy(const TileMap& segment, Node& enemy, const Rect& box)
{
    PlayerSprite& runner = *m_pPlayer;
    if (m_bIsRush)
        return killEnemy(enemy, box.origin(), enemy.tag(), false);
    // A swing in the air does not strike. It falls through to the tests below, where it also rules
    // out a stomp.
    if (m_bAttacking && runner.isOnGround())
        return strikeEnemy(segment, enemy, box);

    const bool front = checkHitTest(*runner.m_pFrontRect, enemy);
    if (runner.m_fVy < 0 && !front && checkHitTest(*runner.m_pFootRect, enemy)) {
        if (m_bAttacking)
            return;
        runner.playJumpAction(runner.getJumpAction());
        runner.m_fVy = kStompSpeed;
        runner.m_nJumpCount = 1;
        killEnemy(enemy, box.origin(), enemy.tag(), true);
    } else if (front && !m_bHurtImmune && runner.isOnGround() && !shieldTakesHit()) {
        // shieldTakesHit() comes last in the condition because it breaks the shield: any earlier,
        // the shield would be spent on a hit that immunity or a jump already rules out.
        takeDamage(kEnemyDamage);
        runner.runAction(runner.getNoHurtAction());
    }
}

void GamePlayScene::strikeEnemy(const TileMap& segment, Node& enemy, const Rect& box)
{
    m_bAttHit = true;
    const Rect body = originRect(*m_pPlayer->m_pBodyRect);
    // The first row that reaches wins, so kStrikes must stay sorted by reach. With the body ending
    // at 400 and an enemy starting at 490, 70 falls short at 470 and 110 gets to 510: a Great,
    // with a base of 100 and no energy.
    const auto strike =
        std::ranges::find_if(kStrikes, [&](const auto& row) { return widened(body, row.reach).intersects(box); });
    if (strike == std::end(kStrikes))
        return;

    killEnemy(enemy, box.origin(), enemy.tag(), false);
    const int score = static_cast<int>(
        Formula::getInstance()->getKillEnemyScore(strike->score, rideRates().fKillRate, petRates().fKillRate, 0, 0));
    m_pPlayer->m_fRunScore += score;
    // Left unclamped here; advancePowerGauge() limits it in the next frame. From an empty gauge,
    // 13 Perfects at 8 each are enough to fill it.
    m_pPlayer->m_nEnergy += strike->energy;
    showScore(score, enemy.position() + segment.position() + Vec2{50, -50});
    if (strike->rating != Rating::None) {
        EffectContent* rating = addChild(EffectContent::create());
        rating->setPosition(m_pPlayer->position() + Vec2{100, 100});
        rating->setAnchor({0.5f, 0});
        rating->killEnemyDistance(static_cast<int>(strike->rating),
                                  strike->rating == Rating::Perfect ? m_pPerfectTexture : m_pGreatTexture);
    }
    PlayerData& record = *PlayerData::getInstance();
    record.SetCurKillEmenyCount(record.GetCurKillEmenyCount() + 1);
}

void GamePlayScene::hitTreadObject(const TileMap& segment, Node& object, Vec2 corner)
{
    PlayerSprite& runner = *m_pPlayer;
    if (checkHitTest(*runner.m_pFrontRect, object)) {
        // Or-ed in, so that a block found on an earlier object of the pass is not lost. Running
        // into the side leaves the object whole, which is why the front is tested first.
        m_bObjBlocked |= runner.isOnGround();
        return;
    }
    if (checkHitTest(*runner.m_pHeadRect, object)) {
        // Turns a rise into a fall but never slows one: 12 becomes -10, while -15 stays.
        runner.m_fVy = std::min(runner.m_fVy, -10.0f);
        if (object.tag() == RunTag::BluePlate)
            addItemEffect({object.x() + segment.x(), object.y()});
    } else if (runner.m_fVy < 0 && checkHitTest(*runner.m_pFootRect, object)) {
        if (!m_bIsRush)
            runner.m_fVy = kJumpSpeed;
        addItemEffect(corner);
    } else {
        return;
    }
    // Reached after a knock from below or a landing on top; both break the object.
    if (object.tag() == RunTag::TreadBox)
        m_pFlyObjMgr->genFlyCoid(corner);
    else
        m_pFlyObjMgr->FromLeftUpBlast();
    object.removeFromParent();
}

void GamePlayScene::hitObstacle(Node& obstacle, Vec2 corner)
{
    if (std::abs(corner.x - m_pPlayer->x()) >= 300)
        return;
    // The glow begins within 300 of the runner, whether or not the obstacle could hurt. The test
    // keeps it from being started again in each frame.
    if (!obstacle.hasAction(ActionTag::Glow))
        obstacle.runAction(EffectContent::addHinderEffect());
    if (!isVulnerable() || !m_pPlayer->isOnGround())
        return;
    if ((checkHitTest(*m_pPlayer->m_pFrontRect, obstacle) || checkHitTest(*m_pPlayer->m_pFootRect, obstacle)) &&
        !shieldTakesHit())
        takeDamage(kObstacleDamage);
}

void GamePlayScene::hitSpringPlate(Node& plate)
{
    PlayerSprite& runner = *m_pPlayer;
    if (runner.isOnGround()) {
        // For a runner on the ground the plate is a barrier; it works as a spring only when met
        // with the feet in the air.
        m_bObjBlocked |= !m_bIsRush && checkHitTest(*runner.m_pFrontRect, plate);
        return;
    }
    if (!checkHitTest(*runner.m_pFootRect, plate))
        return;

    // Hiding is enough to use it up, since tmxCheckAllNode() skips invisible objects.
    plate.setVisible(false);
    runner.m_bSpring = true;
    runner.m_fVy = kJumpSpeed;
    m_fSpeed = kSpringSpeed;
    GameData::getInstance()->playSound("m_spring.mp3");
    runner.runAction(runner.getJump2Action());
    // Missiles already in flight are sent off again, with a flight time asked for after the speed
    // has changed.
    for (Node* missile : m_vecMissiles) {
        if (missile->hasAction(ActionTag::MissileFlight))
            flyMissile(*missile, missileFlightSeconds());
    }
}

void GamePlayScene::hitSmallJewelPet(Node& object)
{
    if (!checkHitTest(*m_pPlayer->m_pBodyRect, object))
        return;
    GameData::getInstance()->playSound("m_get_star_01.mp3");
    // Without its picture child the object gives no score, but it is still collected.
    if (const auto* pet = object.childByTag<SmallPet>(RunTag::PetPicture))
        addPickUpScore(pet->scoreBase());
    object.removeFromParent();
}

void GamePlayScene::hitBigJewelPet(TileMap& segment, Node& object, const Rect& box)
{
    const Rect body = originRect(*m_pPlayer->m_pBodyRect);
    // Tested before plain contact, so a swing at a touching pet blasts it instead of collecting
    // it. With the body ending at 400, the swing reaches to 510, in the air as well.
    if (m_bAttacking && widened(body, kBigPetReach).intersects(box)) {
        addItemEffect({object.x() + segment.x(), object.y()});
        m_pFlyObjMgr->FromCurPositionBlast(&segment, &object);
    } else if (body.intersects(box)) {
        GameData::getInstance()->playSound("m_get_ruby.mp3");
        showScore(BigPet::kScoreBase, box.origin());
        addPickUpScore(BigPet::kScoreBase);
        object.removeFromParent();
        addItemEffect(box.origin());
    }
}

GamePlayScene::Pass GamePlayScene::hitEndMarker(const Node& marker, Vec2 corner)
{
    // In a rush the marker counts without touching the body, as the runner may fly over it.
    if (!m_bIsRush && !checkHitTest(*m_pPlayer->m_pBodyRect, marker))
        return Pass::GoOn;
    if (PlayerData::getInstance()->m_bIsGuide && !m_bIsNewbieRun)
        return finishGuideRun();
    winPlayerDrop(corner.y - 40);
    // update() has already looked at the goal in this frame, so the changed target takes effect in
    // the next one.
    m_nGoalTarget = 1;
    m_fRushDistance = std::min(m_fRushDistance, 1.0f);
    return Pass::GoOn;
}

void GamePlayScene::hitDeadlyObject(Node& object)
{
    PlayerSprite& runner = *m_pPlayer;
    if (!isVulnerable())
        return;
    // During a rush, the disc and contact with the feet do not count.
    const bool isHit = object.tag() == RunTag::SpinningDisc
                           ? !m_bIsRush && checkRotateObjHitTest(*runner.m_pBodyRect, object, false)
                           : checkHitTest(*runner.m_pFrontRect, object, false) ||
                                 (!m_bIsRush && checkHitTest(*runner.m_pFootRect, object, false));
    if (!isHit)
        return;

    object.stopAllActions();
    runner.stopAllActions();
    // A runner that lives must not slide on with its legs frozen.
    if (shieldTakesHit())
        return runner.playRunAction();
    // Shows all the blood that is left as the loss. It must come before displayRelive(), which
    // sets the blood to 0.
    hurtEffect(runner.m_nBlood);
    displayRelive();
}

void GamePlayScene::checkCoinHit(Node* object)
{
    if (!checkHitTest(*m_pPlayer->m_pBodyRect, *object))
        return;
    if (RunTag::isFlyingScore(object->tag())) {
        GameData::getInstance()->playSound("m_get_flystar.mp3");
        // The fraction is dropped here, so the number shown and the score added are the same.
        const int score = static_cast<int>(
            Formula::getInstance()->getFlyCoinScore(flyingScoreBase(*object), rideRates().fFlyCoinRate, 0, 0, 0));
        showScore(score, objectRect(*object).origin(), 1000);
        m_pPlayer->m_fRunScore += score;
    } else {
        grantWingedProp(object->tag());
    }
    object->removeFromParent();
}

void GamePlayScene::grantWingedProp(int tag)
{
    // Other tags grant nothing, though checkCoinHit() removes the object all the same.
    switch (tag) {
    case RunTag::WingedRush:
        return startRush(kWingedRushDistance);
    case RunTag::WingedMagnet:
        return m_pPlayer->addMagnet();
    case RunTag::WingedPotion:
        return m_pPlayer->addPotion();
    case RunTag::WingedShield:
        return m_pPlayer->addProtect();
    }
}

bool GamePlayScene::isVulnerable() const
{
    // The last count is set to 80 by advanceRush() when a rush ends, and must be below 1 before
    // harm is possible again.
    return !m_pPlayer->m_bRush && !m_bHurtImmune && m_nPostRushFrames < 1;
}

/// Breaks the shield, if the runner has one.
bool GamePlayScene::shieldTakesHit()
{
    if (!m_pPlayer->m_bProtect)
        return false;
    // The broken shield leaves the same immunity as a hit, or the object still touching the runner
    // would do damage in the next frame.
    m_bHurtImmune = true;
    m_pPlayer->protectBroken();
    removePropIcon(PropId::Shield);
    return true;
}

float GamePlayScene::reducedDamage(float base) const
{
    return Formula::getInstance()->getHurt(base, rideRates().fHurtRate, petRates().fHurtRate, roleRates().fHurtRate, 0);
}

void GamePlayScene::takeDamage(float base)
{
    // Cut to whole points: 37.9 costs 37. The blood may fall below 0, which testDeath() treats
    // like 0.
    const int damage = static_cast<int>(reducedDamage(base));
    m_pPlayer->m_nBlood -= damage;
    hurtEffect(damage);
}

void GamePlayScene::hurtEffect(int damage)
{
    // Starts the immunity that advanceImmunity() later ends, so one long contact costs blood once.
    m_bHurtImmune = true;
    m_pPlayer->runAction(m_pPlayer->getHurtAction());
    showHealthText();
    EffectContent* loss = addChild(EffectContent::create(), 1);
    loss->setPosition(m_pPlayer->position() + Vec2{0, 100});
    loss->delHpScore(std::to_string(damage));
    flashHurtEdges();
    m_pPlayer->displaySayTips(RoleConfig::HurtSound);
}

void GamePlayScene::killEnemy(Node& enemy, Vec2 corner, int tag, bool stomp)
{
    constexpr std::array kPictures{"role/gw.png", "role/gw1.png", "role/gw2.png", "role/gw.png", "role/gw1.png"};
    // The tag must lie between Enemy and Enemy + 4, or the index leaves the array. The picture
    // hangs on the parent because the enemy itself is removed below.
    addSprite(*parent(), kPictures[tag - RunTag::Enemy], corner, 1)
        .runAction(sequence(knockedAway(), call(RemoveEmenyCallback)));
    // The blast sits by the way of dying: for a corner at (300, 200) a stomp puts it at (320,
    // 260), other kills at (300, 240).
    addSprite(*parent(), "eblast1.png", corner + (stomp ? Vec2{20, 60} : Vec2{0, 40}), 1)
        .runAction(sequence(animate(numberedNames("eblast%d.png", 1, 5), 0.07f), call(eBlastCallback)));
    enemy.removeFromParent();
}

void GamePlayScene::RemoveEmenyCallback(Node* picture)
{
    picture->removeFromParent();
}

void GamePlayScene::eBlastCallback(Node* blast)
{
    blast->removeFromParent();
}
