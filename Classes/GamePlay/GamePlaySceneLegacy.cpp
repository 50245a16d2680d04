// Giant mode's dust, and operations of the run layer that the present rules do not use.

#include "GamePlay/GamePlayScene.h"

#include "BaseControl/EffectContent.h"
#include "BaseControl/FlyObjMgr.h"
#include "GameData/Formula.h"
#include "GameData/GameData.h"
#include "GameData/StoreKeys.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "Scene/Common/Screen.h"

namespace {

Action fadeAway(float seconds)
{
    return sequence(fadeOut(seconds), removeSelf());
}

} // namespace

// Tells whether the clock has moved on since the previous call and keeps the new reading as the
// next mark. Two calls at the same reading give false the second time, and so does a clock that
// was set back.
bool GamePlayScene::millisecondNow()
{
    const double now = wallClock().preciseSeconds();
    return now > std::exchange(m_lastClockReading, now);
}

Action GamePlayScene::getLoadAction()
{
    return animate(numberedNames("load_%d.png", 1, 5), 0.1f);
}

Action GamePlayScene::getJumpLightAction()
{
    return animate(numberedNames("jump_light%d.png", 1, 7), 0.1f);
}

Action GamePlayScene::getEatAction()
{
    return animate(eatFrames(), 0.1f);
}

Action GamePlayScene::getSceneJumpAction()
{
    return thereAndBack(jumpBy(0.02f, {}, -20, 1));
}

Sprite* GamePlayScene::getBigLoadSprite() const
{
    // The burst starts 25 units below the runner's position, and adding it to a parent is left to
    // the caller.
    Sprite* dust = makeBurst(numberedNames("bigLoad%d.png", 1, 4), 0.1f, m_pPlayer->position() - Vec2{0, 25}, {1, 0});
    dust->setZOrder(50);
    return dust;
}

void GamePlayScene::removeAllEnemy()
{
    // The pointer is cleared before the fade starts, because the pet removes itself two seconds
    // later.
    if (Node* pet = std::exchange(m_pPlayer->m_pPetNode, nullptr))
        pet->runAction(fadeAway(2));
    for (TileMap* segment : m_pMapArray) {
        for (Node* object : segment->children()) {
            // The range stops short of GreenMonster. The fade delays each removal, so the list of
            // children does not change while it is walked.
            if (object->tag() >= RunTag::Enemy && object->tag() < RunTag::GreenMonster)
                object->runAction(fadeAway(2));
        }
    }
}

void GamePlayScene::genRandFlyObj()
{
    if (m_bIsRush)
        return;
    const int roll = randomInt(0, 99);
    // The roll serves twice, for whether something comes and for what. With a rate of 10, rolls 0
    // to 10 pass: 5 to 10 give a pet, 3 and 4 protection, 1 a magnet, 0 a rush, and 2 nothing.
    if (Formula::getInstance()->genFlyObjRate(10, 0, 0, static_cast<float>(roleRates().nFlyObjRate), 0) < roll)
        return;
    if (roll > 4)
        m_pFlyObjMgr->genFlyPet(randomInt(0, FlyPet::kKinds - 1));
    else if (roll >= 3)
        m_pFlyObjMgr->genFlyProtect();
    else if (roll == 1)
        m_pFlyObjMgr->genFlyMagnet();
    else if (roll == 0)
        m_pFlyObjMgr->genFlyRush();
}

// Goes from the given column to the end of the map. The row passed in does not matter, as the
// inner loop starts it again at 0.
void GamePlayScene::coinTypeRefresh(TileMap& map, Cell cell)
{
    const TileLayer* jewels = map.layer(MapLayer::Jewel);
    for (; jewels && cell.column < jewels->columns(); ++cell.column) {
        if (m_pPlayer->x() - cell.column * kTileSize + map.x() > 100)
            continue;
        for (cell.row = 0; cell.row < jewels->rows(); ++cell.row) {
            // Skips empty tiles and jewels of type 1.
            if (jewels->tileAt(cell) == 0 || jewelTypeOf(map, jewels->tileAt(cell)) == 1)
                continue;
            Sprite* coin = map.addChild(Sprite::create(m_pCoinTexture));
            coin->setAnchor(kAnchorBottomLeft);
            // The tile's place counts from its layer, so the layer's own offset is added to get a
            // place on the map.
            coin->setPosition(jewels->positionAt(cell) + jewels->position());
        }
    }
}

void GamePlayScene::deleteJewelCallBack(Node* node)
{
    node->removeFromParent();
}

void GamePlayScene::deleteCallBack(Node* node, int tag)
{
    node->removeChildByTag(tag);
}

void GamePlayScene::deleteNodeCallBack(Node* node)
{
    node->removeFromParent();
    // Compares addresses without reading the removed node. Just the revive picture leads on to the
    // lines below, which show the runner and let the run continue.
    if (node != m_pReliveSprite)
        return;
    m_pReliveSprite = nullptr;
    m_pPlayer->setVisible(true);
    m_bPauseRun = false;
    if (Node* pet = std::exchange(m_pPlayer->m_pPetNode, nullptr))
        pet->runAction(fadeAway(1));
}

void GamePlayScene::isGameover(Node* hitObject)
{
    // Every point of blood counts 35 percent here, so 2 points show 70, whatever the maximum is.
    m_pHpBar->setPercentage(m_pPlayer->m_nBlood * 35.0f);
    m_pPlayer->setVisible(false);
    // The hurt picture hangs on the object that was hit and so travels with it.
    if (!m_pPlayer->m_vecHurtFrames.empty())
        addSprite(*hitObject, m_pPlayer->m_vecHurtFrames.front(), {m_pPlayer->x() - hitObject->x(), 0}, 50)
            .setAnchor({0.5f, 0.2f});

    // A missing key counts as a first relive and leads to the result board. The relive window
    // needs that flag stored as false and at least one bolus left.
    if (!m_pUserDefault->getBool(StoreKey::IsFirstRelive, true) && m_pUserDefault->getInt(StoreKey::Bolus) > 0) {
        pause();
        overlay()->showLegacyReliveWindow();
    } else {
        overlay()->showOverBoard(isGameWinOrLose());
        m_bGameOver = true;
    }
}

// More than a query: a won run also stores the next task index, so section 3 writes 5.
bool GamePlayScene::isGameWinOrLose()
{
    const bool won = goalRatio() >= 1;
    if (won)
        m_pUserDefault->setInt(StoreKey::TaskIndex, m_pMapControl->m_nCurSection + 2);
    return won;
}

void GamePlayScene::firstReliveCallBack()
{
    constexpr int kDeathPictureTag = 8;
    removeChildByTag(RunTag::Runner);
    removeChildByTag(kDeathPictureTag);
    // Stays set until deleteNodeCallBack runs at the end of the revive animation.
    m_bPauseRun = true;
    m_pPlayer->setY(190);
    addReliveSprite2();
}

// Refills the blood and plays the revive picture in place of the hidden runner. The sound comes at
// once and again after 1.3 seconds.
void GamePlayScene::addReliveSprite2()
{
    reliveCall();
    m_pReliveLayer->removeAllChildren();
    m_pPlayer->setVisible(false);
    // Stops any heart still animating and puts it back to full size.
    for (const int heartTag : {100, 101, 102}) {
        if (Node* heart = childByTag(heartTag)) {
            heart->setScale(1);
            heart->stopAllActions();
        }
    }
    m_pPlayer->m_nBlood = m_pPlayer->m_nMaxBlood;
    m_pReliveSprite = addChild(Sprite::create(), 500);
    m_pReliveSprite->setAnchor({0.5f, 0});
    m_pReliveSprite->setPosition({230, 130});
    // The last step hands the picture to deleteNodeCallBack, which removes it and resumes the run,
    // so it has to follow the animation.
    m_pReliveSprite->runAction(sequence(delay(1.3f), call(this, &GamePlayScene::reliveCall),
                                        animate(numberedNames("revive (%d).png", 1, 15), 0.1f),
                                        call(this, &GamePlayScene::deleteNodeCallBack)));
}

void GamePlayScene::reliveCall()
{
    GameData::getInstance()->playSound("addLife.mp3");
}

void GamePlayScene::addDynamicRoot(Node* map)
{
    // Converts a point 400 units ahead of the runner into the map's own coordinates; the height is
    // not used from it.
    const float x = map->toLocal({m_pPlayer->x() + 400, 350}).x;
    // The plate comes up 30 units in 0.05 seconds, and DynamicRootCall runs once it is in place.
    addSprite(*map, "newbie/platePng.png", {x, 320})
        .runAction(sequence(moveTo(0.05f, {x, 350}), call(this, &GamePlayScene::DynamicRootCall)));
}
