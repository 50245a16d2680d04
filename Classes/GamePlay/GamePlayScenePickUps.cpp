/*
 * Handles what the runner picks up from the tile layers: jewels for score and energy, and props
 * for their effects. checkMoney and propFunc both walk the eight cells given by getPointByMoney,
 * and a tile is hidden when taken so that it counts once. Jewels go through takeJewel to
 * addPickUpScore, props to grantTileProp. Apart from that, updateChangeCoin turns jewels into the
 * best kind for a limited number of calls, with the tile id to use cached per segment in
 * m_mapSegState.
 */
#include "GamePlay/GamePlayScene.h"

#include "BaseControl/EffectContent.h"
#include "GameData/Formula.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GameData/PropManage.h"
#include "Scene/Common/Screen.h"

namespace {

/// In the order of `g_szPropName`; the four layers after these only vanish when touched.
enum TileProp { Magnet, BonusScene, Rush, Shield, Potion, Health };

constexpr int kNeighbours = 8;
constexpr int kJewelsPerEnergy = 10;
constexpr int kHealing = 40;
constexpr int kChangeCoinFrames = 200;
constexpr float kChangeCoinRightEdge = 800;
constexpr float kTileRushDistance = 50;

// What `m_mapSegState` holds in place of a tile id.
constexpr int kNotSearched = 0;
// Usable ids are above 0, so these negative marks record a search that found nothing and need not
// be repeated.
constexpr int kNoJewelLayer = -1;
constexpr int kNoBestJewel = -2;

bool isScoringJewel(int type)
{
    return type >= 1 && type <= kBestJewelType;
}

int findBestJewel(const TileMap& segment)
{
    const TileLayer* jewels = segment.layer(MapLayer::Jewel);
    if (!jewels)
        return kNoJewelLayer;
    for (Cell cell; cell.column < jewels->columns(); ++cell.column) {
        for (cell.row = 0; cell.row < jewels->rows(); ++cell.row) {
            if (jewelTypeOf(segment, jewels->tileAt(cell)) == kBestJewelType)
                return jewels->tileAt(cell);
        }
    }
    return kNoBestJewel;
}

} // namespace

/// `k` counts from 1.
Cell GamePlayScene::getPointByMoney(Cell cell, int k) const
{
    // Offsets are column and row, with negative rows upwards. The normal set is the three by three
    // block from the runner's row up, without its own cell; the giant one reaches four rows up but
    // leaves out its own column.
    constexpr Cell kNormal[kNeighbours] = {{1, -1}, {1, -2}, {1, 0}, {0, -1}, {0, -2}, {-1, -1}, {-1, -2}, {-1, 0}};
    constexpr Cell kGiant[kNeighbours] = {{1, -1}, {1, -2}, {1, -3}, {1, -4}, {1, 0}, {-1, -1}, {-1, -2}, {-1, -4}};
    if (k < 1 || k > kNeighbours)
        return {};
    const Cell step = (m_pPlayer->isGiant() ? kGiant : kNormal)[k - 1];
    // Limited before the step is added: with 19 as the last column, a runner in column 19 counts
    // as 18, and one step ahead is 19 again.
    return {std::min(cell.column, m_nMapLastCol - 1) + step.column, std::min(cell.row, kLastRow - 1) + step.row};
}

void GamePlayScene::checkMoney(Cell cell, TileMap& segment)
{
    TileLayer* jewels = segment.layer(MapLayer::Jewel);
    if (m_bPauseRun || m_bGameOver || !jewels)
        return;
    for (int k = 1; k <= kNeighbours; ++k) {
        const Cell near = getPointByMoney(cell, k);
        if (!jewels->isTileVisible(near))
            continue;
        if (const int type = takeJewel(segment, *jewels, near); isScoringJewel(type))
            GameData::getInstance()->playSound(formatText("m_get_star_0%d.mp3", type));
        segment.addChild(
            makeBurst(eatFrames(), 0.1f, m_pPlayer->position() - segment.position() - Vec2{0, 10}, {0.5f, 0}), 10);
    }
}

int GamePlayScene::takeJewel(const TileMap& map, TileLayer& jewels, Cell cell)
{
    constexpr std::array<float, kBestJewelType> kScores{3, 5, 8};
    // Hiding keeps the tile id, which the next line still needs.
    jewels.hideTile(cell);
    const int type = jewelTypeOf(map, jewels.tileAt(cell));
    if (isScoringJewel(type))
        addPickUpScore(kScores[type - 1]);

    // Ten jewels make one energy and one counted coin. In the bonus scene the count still rises
    // but nothing is paid out.
    if (++m_pPlayer->m_nTouchJewels >= kJewelsPerEnergy && !isBonusScene()) {
        m_pPlayer->m_nTouchJewels = 0;
        ++m_pPlayer->m_nEnergy;
        PlayerData& record = *PlayerData::getInstance();
        record.SetCurTouchCoinCount(record.GetCurTouchCoinCount() + 1);
    }
    return type;
}

void GamePlayScene::addPickUpScore(float base)
{
    Formula& formula = *Formula::getInstance();
    m_pPlayer->m_fRunScore += formula.getScore(base, rideRates().fScoreRate, petRates().fScoreRate,
                                               roleRates().fScoreRate, getItemScoreRate(), companionRates().fScoreRate);
    // Only the part of the award above the base is added: an award of 8 on a base of 5 gives 3.
    if (isBonusScene())
        m_pPlayer->m_fRunScore +=
            formula.getAwardScore(base, rideRates().fAwardRate, petRates().fAwardRate, 0, 0) - base;
}

float GamePlayScene::getItemScoreRate() const
{
    return (m_bScoreProp1 ? 0.1f : 0) + (m_bScoreProp2 ? 0.2f : 0);
}

void GamePlayScene::showScore(int score, Vec2 position, int zOrder)
{
    EffectContent* label = addChild(EffectContent::create(), zOrder);
    label->setPosition(position);
    label->addLabelScore(std::to_string(score));
}

void GamePlayScene::propFunc(Cell cell, TileMap& segment, int prop)
{
    // Ahead of the early returns, so it also runs during a pause and on segments without a magnet
    // layer.
    if (prop == Magnet)
        m_pPlayer->removeMagnet();
    TileLayer* tiles = segment.layer(g_szPropName[prop]);
    if (m_bPauseRun || m_bGameOver || !tiles || !tiles->isVisible())
        return;
    for (int k = 1; k <= kNeighbours; ++k) {
        const Cell near = getPointByMoney(cell, k);
        if (!tiles->isTileVisible(near))
            continue;
        tiles->hideTile(near);
        grantTileProp(prop, tiles->positionAt(near) + segment.position());
    }
}

void GamePlayScene::grantTileProp(int prop, Vec2 position)
{
    switch (prop) {
    case Magnet:
        addItemEffect(position);
        return m_pPlayer->addMagnet();
    case BonusScene:
        return enterCoinScene();
    case Rush:
        return startRush(kTileRushDistance);
    case Shield:
        return m_pPlayer->addProtect();
    case Potion:
        return m_pPlayer->addPotion();
    case Health:
        GameData::getInstance()->playSound("m_huixue.mp3");
        // Healing stops at the maximum: 80 of 100 becomes 100, not 120.
        m_pPlayer->m_nBlood = std::min(m_pPlayer->m_nBlood + kHealing, m_pPlayer->m_nMaxBlood);
        m_pPlayer->m_pAddBlood->setVisible(true);
        return m_pPlayer->m_pAddBloodTimeline->playOnce();
    }
}

void GamePlayScene::ChangeCoin()
{
    m_pPlayer->m_bChangeCoin = true;
    m_pPlayer->m_nChangeCoinFrames = kChangeCoinFrames;
}

void GamePlayScene::updateChangeCoin()
{
    // Counting down comes first, so a start value of 200 gives 199 calls that convert jewels, and
    // the 200th ends the effect.
    if (--m_pPlayer->m_nChangeCoinFrames < 1) {
        m_pPlayer->m_bChangeCoin = false;
        return;
    }
    for (TileMap* segment : m_pMapArray) {
        if (!findGold(segment))
            continue;
        // findGold has found a jewel in this layer, so the pointer cannot be null.
        TileLayer& jewels = *segment->layer(MapLayer::Jewel);
        const auto [first, end] = columnsOnScreen(jewels);
        for (Cell cell{first, 0}; cell.column < end; ++cell.column) {
            for (cell.row = 0; cell.row < jewels.rows(); ++cell.row) {
                // Empty cells stay empty, and jewels further right than kChangeCoinRightEdge are
                // left for a later call.
                if (jewels.tileAt(cell) != 0 &&
                    std::trunc(jewels.positionAt(cell).x + segment->x()) <= kChangeCoinRightEdge)
                    jewels.setTileAt(cell, m_mapSegState[segment]);
            }
        }
    }
}

bool GamePlayScene::findGold(TileMap* segment)
{
    if (!segment)
        return false;
    // The lookup adds a missing segment with 0, which is kNotSearched; through the reference the
    // search result is kept for later calls.
    int& bestJewel = m_mapSegState[segment];
    if (bestJewel == kNotSearched)
        bestJewel = findBestJewel(*segment);
    return bestJewel > 0;
}

void GamePlayScene::addItemEffect(Vec2 position)
{
    if (m_pPlayer->m_bRush)
        return;
    addSprite(*this, "eat_effect1.png", position, 1000)
        .runAction(sequence(animate({"eat_effect1.png", "eat_effect2.png"}, 0.1f),
                            call(this, &GamePlayScene::addItemEffectCallback)));
}

void GamePlayScene::addItemEffectCallback(Node* effect)
{
    effect->removeFromParent();
}
