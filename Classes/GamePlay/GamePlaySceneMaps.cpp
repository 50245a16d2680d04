/*
 * Keeps the run supplied with map segments and scrolls them past the runner. moveNodeByTime is the
 * step: it settles the speed, shifts the segments, drops those that have left on the left and
 * appends one when the last has come far enough. createTMXTiledMap loads that segment, and
 * findGroupObj and getEnemySprite fill it with objects tagged by kind. m_pMapArray, m_pLastMap and
 * m_mapSegState describe the segments in play and have to change together.
 */
#include "GamePlay/GamePlayScene.h"

#include "BaseControl/EffectContent.h"
#include "BaseControl/FlyingPickUps.h"
#include "GameData/PlayerData.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr float kAppendWhenLeftOf = 300;
constexpr float kRushSpeed = 21;
constexpr float kStepUpSpeed = 4;
constexpr float kGiantSpeed = 14;
constexpr float kSlowDown = 0.3f;

// Object groups looked for in a new segment, with the tag for their objects. A group missing here
// is not turned into nodes by createTMXTiledMap.
constexpr std::pair<std::string_view, int> kObjectGroups[] = {{"enemy", RunTag::Enemy},
                                                              {"hinderObj", RunTag::Obstacle},
                                                              {"plate_press", RunTag::SpringPlate},
                                                              {"blue_plate_press", RunTag::BluePlate},
                                                              {"jewelPet", RunTag::SmallJewelPet},
                                                              {"jewelPetBig", RunTag::BigJewelPet},
                                                              {"treadBox", RunTag::TreadBox},
                                                              {"gameOver", RunTag::EndMarker},
                                                              {"dead_shu", RunTag::UprightBar},
                                                              {"dead_heng", RunTag::LevelBar},
                                                              {"dead_cir", RunTag::SpinningDisc}};

// Each maker leaves its object at the offset that it keeps from its place on the map.

Node* makeAnimatedObject(std::string_view layout, int w, int h)
{
    Sprite* holder = Sprite::create();
    holder->addChild(EffectContent::loadCsbTimeLine(layout, true, w, h));
    holder->setSize({w, h});
    // Half the height in whole numbers: a box 81 high is lifted by 40, a monster 120 high by 60.
    holder->setY(static_cast<float>(h / 2));
    return holder;
}

Node* makePicturedObject(std::string_view frame, Vec2 anchor, std::optional<Action> motion, float rotation = 0)
{
    Sprite* sprite = Sprite::create(frame);
    sprite->setAnchor(anchor);
    sprite->setRotation(rotation);
    if (motion)
        sprite->runAction(std::move(*motion));
    return sprite;
}

// The idle effect is a member function run on the holder, not on the pet. The holder carries the
// pet's kind as its user value and takes the pet's size. Lift is a share of the height: 0.5 raises
// a pet 100 high by 50, -0.05 lowers it by 5.
Node* makeJewelPet(PickUpSprite* pet, void (EffectContent::*idle)(), float lift)
{
    EffectContent* holder = EffectContent::create();
    holder->addChild(pet, 0, RunTag::PetPicture);
    (holder->*idle)();
    holder->setUserValue(pet->m_nKind);
    holder->setSize(pet->size());
    holder->setPosition({pet->width() / 2, pet->height() * lift});
    return holder;
}

int randomPetKind()
{
    return randomInt(0, PickUpSprite::kKinds - 1);
}

} // namespace

// The bonus scene takes its names from the map control even in a guide or infinite run. The guide
// index is used and then raised, the infinite one raised and then used: from 0 they ask for 0 and
// 1.
std::string GamePlayScene::nextSegmentName()
{
    const PlayerData& record = *PlayerData::getInstance();
    if (record.m_bIsGuide && !isBonusScene())
        return MapConfig::getNewhandGuideTmx(m_nGuideTmxIndex++);
    if (record.m_bIsInfinite && !isBonusScene())
        return MapConfig::getInfiniteRandTmx(++m_nInfiniteTmxIndex);
    return m_pMapControl->getTmxName();
}

void GamePlayScene::createTMXTiledMap(int)
{
    ++m_nMapCount;
    const std::string name = nextSegmentName();
    TileMap* segment = name.empty() ? nullptr : TileMap::create(name);
    // An empty name or a map that cannot be created leaves the list of segments as it was, though
    // the count has already gone up.
    if (!segment)
        return;
    if (TileLayer* bridges = segment->layer(MapLayer::Bridge))
        bridges->setVisible(false);
    // Where the window is taller than the run, the ground goes on down to its edge.
    if (TileLayer* ground = segment->layer(MapLayer::Ground))
        ground->setReachedEdges({.bottom = true});
    m_pTmxNameLabel->setText(name);
    // Starts the segment's state at 0; moveNodeByTime erases the entry when the segment goes.
    m_mapSegState[segment] = 0;

    // In the bonus scene, segments from the third on stand off by one step's movement; elsewhere
    // they join without a gap.
    const float gap = isBonusScene() && m_nMapCount >= 3 ? m_fSpeed : 0;
    // Has to be read before m_pLastMap is replaced below. With the last segment at 280 and 1600
    // wide, the new one starts at 1880; the first starts at the gap alone.
    segment->setX(m_pLastMap ? m_pLastMap->x() + m_pLastMap->width() + gap : gap);
    m_pLastMap = addChild(segment, 0, RunTag::Segment);
    m_pMapArray.push_back(m_pLastMap);
    for (const auto& [group, tag] : kObjectGroups)
        findGroupObj(*segment, group, tag);
}

void GamePlayScene::findGroupObj(TileMap& map, std::string_view groupName, int tag)
{
    for (const MapObject& object : map.objects(groupName)) {
        // Enemies get a random monster kind for every object, and that kind, not Enemy, becomes
        // the node's tag.
        const int kind = tag == RunTag::Enemy ? randomInt(RunTag::GreenMonster, RunTag::OrangeMonster) : tag;
        map.addChild(getEnemySprite(object.x, object.y, kind));
    }
}

Node* GamePlayScene::getEnemySprite(int x, int y, int kind)
{
    Node* object = [&]() -> Node* {
        switch (kind) {
        case RunTag::GreenMonster:
            return makeAnimatedObject("greenmonster.csb", 120, 120);
        case RunTag::OrangeMonster:
            return makeAnimatedObject("orangeMonster.csb", 120, 120);
        case RunTag::TreadBox:
            return makeAnimatedObject("obs_yellow.csb", 85, 81);
        case RunTag::BluePlate:
            return makeAnimatedObject("obe_green.csb", 85, 81);
        case RunTag::SpringPlate:
            return makeSpringPlate();
        case RunTag::SmallJewelPet:
            return makeJewelPet(SmallPet::ofKind(randomPetKind()), &EffectContent::petJewelEffect, -0.05f);
        case RunTag::BigJewelPet:
            return makeJewelPet(BigPet::ofKind(randomPetKind()), &EffectContent::petJewelBigEffect, 0.5f);
        case RunTag::Obstacle:
            return makePicturedObject("hinder_1.png", {0, 0.1f}, std::nullopt);
        case RunTag::EndMarker:
            return makePicturedObject("gameoverProp01.png", {0.5f, 0.25f}, EffectContent::addGameOverAnimate());
        case RunTag::UprightBar:
            return makePicturedObject("deadProp1.png", kAnchorCenter, EffectContent::addDeadOverAnimate(), -90);
        case RunTag::LevelBar:
            return makePicturedObject("deadProp1.png", kAnchorCenter, EffectContent::addDeadOverAnimate());
        case RunTag::SpinningDisc:
            return makePicturedObject("deadProp1.png", kAnchorCenter, forever(rotateBy(0.2f, 360)));
        default:
            // An unknown kind yields an empty sprite, so the placing and tagging below still have
            // a node to work on.
            return Sprite::create();
        }
    }();
    // Adds the maker's offset to the place on the map and cuts off fractions: a tread box at 300,
    // 200 ends at 300, 240.
    object->setPosition({std::trunc(x + object->x()), std::trunc(y + object->y())});
    object->setZOrder(50);
    object->setTag(kind);
    return object;
}

Node* GamePlayScene::makeSpringPlate()
{
    EffectContent* holder = EffectContent::create();
    Sprite& plate = addSprite(*holder, "flyEffect/plate.png");
    plate.setAnchor({0.5f, 0});
    holder->setSize(plate.size());
    // A random wait of 0.03 to 0.6 seconds keeps plates of one segment from moving in step.
    holder->runAction(sequence(delay(randomInt(1, 20) * 0.03f), call(this, &GamePlayScene::OnPressObjCallback)));
    return holder;
}

void GamePlayScene::OnPressObjCallback(Node* plate)
{
    // Does nothing for a node of another type.
    if (auto* effect = dynamic_cast<EffectContent*>(plate))
        effect->plateEffect();
}

void GamePlayScene::moveNodeByTime()
{
    if (!m_bStart)
        return;
    // Settled first, so that the distance and the shift of the segments use the same speed in this
    // step.
    adjustSpeed();
    if (!isBonusScene())
        m_pPlayer->m_fRunDistance += m_fSpeed / kPixelsPerDistance;

    // The test also does the moving, so it has to run once for each segment in every step.
    std::erase_if(m_pMapArray, [this](TileMap* segment) {
        segment->setX(segment->x() - m_fSpeed);
        showGiantBoard(*segment);
        // A segment goes when its right end has passed the screen's left edge: 1600 wide, it stays
        // at -1600 and is dropped at -1601.
        if (segment->x() + segment->width() >= 0)
            return false;
        segment->removeFromParent();
        // The segment now serves merely as a key and is not read.
        m_mapSegState.erase(segment);
        return true;
    });
    // A run that is just leaving for the bonus scene would be given a segment from the wrong list.
    if (!m_bPauseRun && m_pLastMap && m_pLastMap->x() < kAppendWhenLeftOf)
        createTMXTiledMap();
}

// The first state that applies wins: game over, giant, rush, slow move, then the normal run.
void GamePlayScene::adjustSpeed()
{
    if (m_bGameOver) {
        // Brakes by 0.05 a step, so a speed of 10 takes about 200 steps to reach a standstill.
        m_fSpeed = std::max(m_fSpeed - 0.05f, 0.0f);
    } else if (m_pPlayer->isGiant()) {
        // Gains speed gradually up to the giant's limit; a runner who is already faster is not
        // slowed.
        if (m_fSpeed < kGiantSpeed)
            m_fSpeed += 0.1f;
    } else if (m_bIsRush && !m_bWin) {
        m_fSpeed = kRushSpeed;
    } else if (m_bSlowMove) {
        m_fSpeed = std::max(m_fSpeed - kSlowDown, kStepUpSpeed);
    } else {
        // Excess speed wears off by 0.3 a step, from 21 to 9 in about 40 steps, while a speed
        // below the normal one is raised to it at once.
        m_fSpeed = std::max(m_fSpeed - kSlowDown, static_cast<float>(m_nMapMoveSpeed));
        // The spring's boost counts as over when the normal speed is reached.
        if (m_fSpeed <= m_nMapMoveSpeed)
            m_pPlayer->m_bSpring = false;
    }
}

void GamePlayScene::showGiantBoard(TileMap& segment)
{
    constexpr int kBlinkFromFrame = 100;
    // Adds the board to segments that lack it, including those appended while the runner is a
    // giant.
    if (m_pPlayer->isGiant())
        tmxAddBorad(segment);
    const int framesLeft = m_pPlayer->m_nBigFrames;
    // Below 100 frames the board blinks in blocks of five: 99 to 95 divide to 19 and show it, 94
    // to 90 divide to 18 and hide it. This overrides the visibility set by tmxAddBorad.
    if (Node* board = segment.childByTag(RunTag::GiantBoard))
        board->setVisible(m_pPlayer->isGiant() && (framesLeft >= kBlinkFromFrame || framesLeft / 5 % 2 == 1));
}

void GamePlayScene::tmxAddBorad(TileMap& segment)
{
    // One board per segment, found by its tag and shown again instead of being added twice.
    if (Node* board = segment.childByTag(RunTag::GiantBoard))
        return board->setVisible(true);
    Sprite& board = addSprite(segment, "bigBoard.png", {0, 123}, 20);
    board.setAnchor(kAnchorBottomLeft);
    board.setTag(RunTag::GiantBoard);
}

TileMap* GamePlayScene::segmentAt(int x) const
{
    for (TileMap* segment : m_pMapArray) {
        // The right end belongs to the next segment, so a point on a seam matches just one. Where
        // no segment lies, as in a bonus scene gap, the result is null and callers have to expect
        // it.
        if (segment->x() <= x && x < segment->x() + segment->width())
            return segment;
    }
    return nullptr;
}
