/*
 * Moves coins, gems and pets through the run layer with actions whose last steps call back into
 * this object. After each flight a coin is dropped near the left edge, hops on, or is drawn to the
 * runner during a rush. A blast hides its source and keeps it as the carrier of the steps that
 * throw winged pets one after another. Those pets then swing leftwards until they leave the
 * screen. The nodes are children of the scene, but the callbacks and blast counters live here, so
 * this object has to exist while such actions run.
 */
#include "BaseControl/FlyObjMgr.h"

#include "BaseControl/EffectContent.h"
#include "GamePlay/GamePlayScene.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr int kPetsPerBlast = 9;
constexpr int kRushCatchScore = 40;

Vec2 burstPoint()
{
    // On a screen of 1200 by 640 this is (900, 160).
    return {visibleSize().width * 3 / 4, visibleSize().height / 4};
}

} // namespace

void FlyObjMgr::getFlyCoinCollision()
{
    // A copy, since a hit removes its object.
    m_candidates.assign(m_pGameScene->children().begin(), m_pGameScene->children().end());
    for (Node* node : m_candidates) {
        // The tag alone decides whether and how a child is tested, so a node added without a
        // matching tag flies past the runner unnoticed.
        if (RunTag::isFlyingScore(node->tag()) || RunTag::isWingedProp(node->tag()))
            m_pGameScene->checkCoinHit(node);
        else if (RunTag::isMissile(node->tag()))
            m_pGameScene->checkTouchMissile(node);
    }
}

void FlyObjMgr::genFlyCoid(Vec2 from)
{
    const auto [w, h] = visibleSize();
    reseedFromClock();
    // On a screen of 1200 by 640 the target lies at x 800 to 1200 and y 160 to 320. Its x is not
    // 0, which `flight` would take as the sign for a hop.
    const Vec2 target{randomFloat(2 * w / 3, w), randomFloat(h / 4, h / 2)};

    FlyCoin* coin = m_pGameScene->addChild(FlyCoin::create(), 10, RunTag::FlyingCoin);
    coin->setPosition(from);
    // Must be set before the action is made, since the kind selects the frames, and `randFly`
    // reads it again for each hop.
    coin->m_nKind = randomInt(0, FlyCoin::kKinds - 1);
    coin->runAction(getFlyCoinAction(coin->m_nKind, from, target));
}

/// The throw on a curve to `to`, or a hop to the left when `to` has no x.
Action FlyObjMgr::flight(Action alongside, Vec2 from, Vec2 to, Step dropIfGone, Step goOn)
{
    // The lower limit keeps hops from stalling: they cover between 45 and 150 to the left.
    const float reach = std::max(randomFraction(), 0.3f);
    const bool isHop = to.x == 0;
    Action path = isHop ? jumpBy(0.5f, {-150 * reach, 10}, randomFloat(-50, 50), 1)
                        : splineThrough(1, {from, from + Vec2{200, -200}, from + Vec2{300, -180}, to}, 0);
    // The edge test runs before the next flight is planned. The hop tag matters to the magnet,
    // which leaves coins and winged pets alone while they are still on the first curve.
    return sequence(together(std::move(path), std::move(alongside)), call(this, dropIfGone), call(this, goOn))
        .tagged(isHop ? ActionTag::Hop : kNoTag);
}

Action FlyObjMgr::getFlyCoinAction(int kind, Vec2 from, Vec2 to)
{
    // Kind 0 plays flyCoin2 to flyCoin5, kind 3 plays flyCoin17 to flyCoin20.
    return flight(animate(numberedNames("flyCoin%d.png", 5 * kind + 2, 5 * kind + 5), 0.1f), from, to,
                  &FlyObjMgr::deleteFlyCoin, &FlyObjMgr::randFly);
}

void FlyObjMgr::deleteFlyCoin(Node* coin)
{
    if (coin->x() < 20)
        coin->removeFromParent();
}

bool FlyObjMgr::pullInIfRushing(Node* node, Step arrive)
{
    if (!m_pGameScene->m_bIsRush)
        return false;
    node->stopAllActions();
    // The runner's position is read once, here, so the node heads for that point even if the
    // runner moves on.
    node->runAction(sequence(moveTo(0.3f, m_pGameScene->m_pPlayer->position()), call(this, arrive)));
    return true;
}

void FlyObjMgr::randFly(Node* coin)
{
    // The empty target has x 0 and so selects the hop, which starts from where the coin is and
    // makes no use of `from`.
    if (!pullInIfRushing(coin, &FlyObjMgr::deleteFlyCoinFlyStatue))
        coin->runAction(getFlyCoinAction(static_cast<FlyCoin*>(coin)->m_nKind, {}, {}));
}

void FlyObjMgr::deleteFlyCoinFlyStatue(Node* coin)
{
    m_pGameScene->showScore(kRushCatchScore, coin->position() + Vec2{150, 70});
    m_pGameScene->m_pPlayer->m_fRunScore += kRushCatchScore;
    // Goes last, because the score display above still needs the coin's position.
    coin->removeFromParent();
}

void FlyObjMgr::FromLeftUpBlast()
{
    Sprite& gem = addSprite(*m_pGameScene, "petJewel/blue.png", {100, visibleSize().height + 100}, 100);
    gem.runAction(
        sequence(together(rotateBy(1, 720), moveTo(1, burstPoint())), call(this, &FlyObjMgr::FromLeftUpBlastCallback)));
}

void FlyObjMgr::FromCurPositionBlast(Node* map, Node* object)
{
    object->removeFromParent();
    const auto* picture = object->childByTag<BigPet>(RunTag::PetPicture);
    // Without a pet picture the object simply disappears and no blast follows.
    if (!picture)
        return;
    BigPet* pet = m_pGameScene->addChild(BigPet::ofKind(picture->m_nKind));
    // Object positions count from their segment. An object at 300 in a segment at -120 starts its
    // flight at 180.
    pet->setPosition({object->x() + map->x(), object->y()});
    pet->runAction(
        sequence(together(rotateBy(0.4f, 720), scaleTo(0.4f, 0.7f), moveTo(0.4f, burstPoint() + Vec2{0, 50})),
                 call(this, &FlyObjMgr::FromCurPositionBlastCallback)));
}

void FlyObjMgr::FromLeftUpBlastCallback(Node* gem)
{
    startBurst(gem, m_nLeftUpBlastCount, &FlyObjMgr::FromLeftUpBlast1Callback);
}

void FlyObjMgr::FromLeftUpBlast1Callback(Node* gem)
{
    continueBurst(gem, m_nLeftUpBlastCount, &FlyObjMgr::FromLeftUpBlast1Callback);
}

void FlyObjMgr::FromCurPositionBlastCallback(Node* pet)
{
    AttackBlastCallback(pet);
}

void FlyObjMgr::AttackBlastCallback(Node* pet)
{
    startBurst(pet, m_nAttackBlastCount, &FlyObjMgr::AttackBlast1Callback);
}

void FlyObjMgr::AttackBlast1Callback(Node* pet)
{
    continueBurst(pet, m_nAttackBlastCount, &FlyObjMgr::AttackBlast1Callback);
}

void FlyObjMgr::startBurst(Node* source, int& count, Step next)
{
    // Hidden and not removed, because the following steps run as actions on this node.
    source->setVisible(false);
    ++count;
    throwBlastPet(source, next);
}

void FlyObjMgr::continueBurst(Node* source, int& count, Step next)
{
    // The start has already counted and thrown pet 1. Counts 2 to 9 throw the rest, and count 10
    // resets the counter for the next blast and removes the source.
    if (++count <= kPetsPerBlast)
        return throwBlastPet(source, next);
    count = 0;
    source->removeFromParent();
}

void FlyObjMgr::throwBlastPet(Node* source, Step next)
{
    source->runAction(call(this, next));
    genFlyPetBound(burstPoint() + Vec2{randomInt(0, 200), randomInt(0, 200)});
}

FlyPet* FlyObjMgr::makeWingedPet(int kind) const
{
    FlyPet* pet = FlyPet::create(m_pGameScene->m_pTextureCache->load(formatText("petJewel/fly%d.png", kind + 1)));
    pet->m_nKind = kind;
    addWings(*pet);
    return pet;
}

void FlyObjMgr::addWings(Node& node) const
{
    constexpr struct {
        const char* picture;
        Vec2 anchor;
        Vec2 position;
        float side;
    } kWings[] = {
        {"petJewel/wingb.png", {1, 0}, {20, 35}, -1},
        {"petJewel/wings.png", {1, 1}, {15, 21}, -1},
        {"petJewel/wingrs.png", {0, 0}, {36, 35}, 1},
        {"petJewel/wingrb.png", {0, 1}, {36, 21}, 1},
    };
    for (const auto& wing : kWings) {
        Sprite& sprite = addSprite(node, wing.picture, wing.position, -1);
        sprite.setAnchor(wing.anchor);
        // `side` mirrors the flap: left wings swing from 20 to -50 degrees and back, right wings
        // from -20 to 50. The z order of -1 puts them behind the body.
        sprite.setRotation(-20 * wing.side);
        sprite.runAction(forever(sequence(rotateBy(0.08f, 70 * wing.side), rotateBy(0.06f, -70 * wing.side))));
    }
}

void FlyObjMgr::genFlyPetBound(Vec2 at)
{
    FlyPet* pet = m_pGameScene->addChild(makeWingedPet(randomInt(0, FlyPet::kKinds - 1)), 0, RunTag::BlastPet);
    pet->setAnchor({0.5f, 0});
    pet->setPosition(at);
    reseedFromClock();
    const int spread = randomInt(20, 100);
    // Lies between 0 and 200, so the first swing does not go down. A spread of 50 and a factor of
    // -0.5 give 75.
    pet->m_nBoundHeight = static_cast<int>(spread * randomFloat(-1, 1) + 100);
    pet->m_fBoundTime = randomFraction() / 3 + 0.4f;
    swing(*pet);
}

void FlyObjMgr::swing(FlyPet& pet)
{
    // Each swing covers 80 to the left whatever its time, so a pet with a shorter time also
    // travels faster.
    pet.runAction(sequence(together(eased(Easing::SineInOut, moveBy(pet.m_fBoundTime, {0, pet.m_nBoundHeight})),
                                    moveBy(pet.m_fBoundTime, {-80, 0})),
                           call(this, &FlyObjMgr::FlyPetBoundCallback)));
}

void FlyObjMgr::FlyPetBoundCallback(Node* node)
{
    if (node->x() <= 0)
        return node->removeFromParent();
    auto& pet = static_cast<FlyPet&>(*node);
    // Turning the sign makes the next swing undo this one: 75 up, then 75 down, back to the
    // starting height.
    pet.m_nBoundHeight = -pet.m_nBoundHeight;
    swing(pet);
}
