/*
 * Moves the runner and its companions through the tile segments, one frame at a time. movePlayer
 * finds the segment and cell under the runner, then collects pick-ups, settles the height and
 * finally the horizontal drift. Surface heights come from the rootY property of tiles, read
 * through surfaceHeight. isCanDrop and its helpers do the landing as well as the testing, changing
 * position, speed and jump count on the way. Companions use the same ground lookup but leap over
 * gaps by themselves.
 */
#include "GamePlay/GamePlayScene.h"

#include "BaseControl/Guiders.h"
#include "BaseControl/MagnetMgr/MagnetMgr.h"
#include "GameData/GameData.h"
#include "GameData/PropManage.h"

namespace {

constexpr float kGravity = 1;
constexpr float kMagnetPassSeconds = 0.08f;
constexpr int kGiantFloor = 170;

std::optional<int> rootY(const TileMap& segment, std::string_view layer, Cell cell)
{
    const int id = GamePlayScene::getGIDByTMXLayerName(segment, layer, cell);
    return id == 0 ? std::nullopt : segment.tileProperty(id, "rootY");
}

std::optional<float> surfaceHeight(const TileMap& segment, std::string_view layer, Cell cell)
{
    const int surface = rootY(segment, layer, cell).value_or(kWall);
    if (surface == kWall)
        return std::nullopt;
    return static_cast<float>((kLastRow - cell.row) * kTileSize + surface);
}

void leap(GuiderBase& guider)
{
    ++guider.m_nJumpCount;
    guider.m_fVy = GamePlayScene::kJumpSpeed;
    guider.playActionJump(guider.getJump2());
}

} // namespace

Cell GamePlayScene::getPoint(int x, int y, int mapX, int mapY)
{
    // Rows count from the top and heights from the bottom, hence the flip: a point two tiles above
    // the segment's base is in row kLastRow - 2. Rows off the map become -1, but columns are not
    // limited here.
    const int row = kLastRow - (y - mapY) / kTileSize;
    return {(x - mapX) / kTileSize, row < 0 || row > kLastRow ? -1 : row};
}

Cell GamePlayScene::cellAt(Vec2 point, const Node& segment)
{
    return getPoint(static_cast<int>(point.x), static_cast<int>(point.y), static_cast<int>(segment.x()),
                    static_cast<int>(segment.y()));
}

int GamePlayScene::getGIDByTMXLayerName(const TileMap& map, std::string_view layer, Cell cell)
{
    const TileLayer* tiles = map.layer(layer);
    return tiles ? tiles->tileAt(cell) : 0;
}

void GamePlayScene::movePlayer()
{
    if (!m_bStart || m_bWin)
        return;
    if (m_nPostRushFrames > 0)
        --m_nPostRushFrames;
    TileMap* segment = segmentAt(static_cast<int>(m_pPlayer->x()));
    if (!segment)
        return;

    const int y = static_cast<int>(m_pPlayer->y());
    // Set before the calls below, as getPointByMoney and isCanDrop use it to stay inside the
    // segment.
    m_nMapLastCol = segment->columns() - 1;
    Cell cell = cellAt(m_pPlayer->position(), *segment);
    // This leaves a row above the runner for the step test in isCanDrop, and also turns the
    // off-map -1 into row 1.
    cell.row = std::max(cell.row, 1);
    // Both coordinates are cut to whole pixels, which can put the last pixel of a segment one column past its end.
    cell.column = std::min(cell.column, m_nMapLastCol);

    collectPickUps(cell, *segment);
    moveVertically(y, cell, *segment);
    moveHorizontally(isBlocked(y, cell, *segment) || m_bObjBlocked);
    if (m_pAttAnchor)
        m_pAttAnchor->setPosition(m_pPlayer->position() + Vec2{100, 50});
    for (GuiderBase* guider : {m_pPlayerGuider, m_pPetGuider}) {
        if (guider)
            moveGuider(*guider);
    }
}

void GamePlayScene::collectPickUps(Cell cell, TileMap& segment)
{
    // Without a magnet effect the neighbouring jewels are taken cell by cell in each frame;
    // otherwise a magnet pass does it, held back by kMagnetPassSeconds.
    if (!m_bIsRush && m_pPlayer->m_nMagnetFrames <= 0 && m_fRushDistance <= 0 && !m_pPlayer->m_bRideLook) {
        checkMoney(cell, segment);
    } else if (m_fMagnetTick > kMagnetPassSeconds) {
        m_fMagnetTick = 0;
        m_pMagnetMgr->adsorbent(m_pPlayer->m_bMagnet || m_bIsRush ? MagnetMgr::Reach::Screen : MagnetMgr::Reach::Ride);
    }
    for (int prop = 0; prop < std::ssize(g_szPropName); ++prop)
        propFunc(cell, segment, prop);
}

void GamePlayScene::moveVertically(int y, Cell cell, TileMap& segment)
{
    PlayerSprite& runner = *m_pPlayer;
    if (m_nStepUpFrames > 0) {
        --m_nStepUpFrames;
        // At the speed of 4 that a step sets, this is 4 pixels a frame, 16 over its four frames.
        // The lower bound of 1 keeps a stopped run from dividing by zero.
        runner.setY(runner.y() + 4 / std::max(m_fSpeed, 1.0f) * 4);
    } else if (m_bIsRush) {
        runner.m_fVy = std::max(runner.m_fVy - 0.1f, 0.0f);
        runner.setY(runner.y() + runner.m_fVy);
    } else if (isCanDrop(y, cell, segment)) {
        // The move uses the speed from before gravity: a speed of 10 gives 10, 9, 8 and so on.
        runner.setY(runner.y() + runner.m_fVy);
        runner.m_fVy -= kGravity;
    }
    if (m_bIsRush && runner.y() > kRushHeight)
        runner.m_fVy = -0.5f;
}

void GamePlayScene::moveHorizontally(bool blocked)
{
    const float x = m_pPlayer->x();
    m_bIsBlocked = blocked;
    if (blocked) {
        m_fPlayerMoveX = -m_fSpeed;
    } else {
        // Drops the leftward speed left over from a block, then builds up a slow pull back to the
        // stretch between kHomeLeft and kHomeRight, where the drift is 0.
        m_fPlayerMoveX = std::max(m_fPlayerMoveX, 0.0f);
        if (x <= kHomeLeft)
            m_fPlayerMoveX += m_bSlowMove ? 0.01f : 0.03f;
        else
            m_fPlayerMoveX = x > kHomeRight ? m_fPlayerMoveX - 1 : 0;
    }
    // Once past -50 on the left, only a rightward move is applied, so a blocked runner is not
    // pushed further away.
    if (m_fPlayerMoveX > 0 || x >= -50)
        m_pPlayer->setX(x + m_fPlayerMoveX);
}

bool GamePlayScene::isCanDrop(int y, Cell cell, TileMap& segment)
{
    if (m_pPlayer->m_fVy > 0 || cell.row == -1)
        return true;
    if (m_bPauseRun)
        return false;
    if (m_nStepUpFrames == 0)
        m_bSlowMove = false;
    if (m_pPlayer->isGiant() && y < kGiantFloor) {
        landOnGiantFloor(segment);
        return false;
    }

    // One pixel below the next height: from y 200 at speed -5 this is 194, so a top at 194 or
    // above catches the runner.
    const int nextY = static_cast<int>(y + m_pPlayer->m_fVy - 1);
    const Cell aboveRight{std::min(cell.column + 1, m_nMapLastCol), cell.row - 1};
    const Cell aboveLeft{std::max(cell.column - 1, 0), std::max(cell.row - 1, 0)};
    // The first surface that catches the runner ends the chain, so the order of the layers decides
    // which one it lands on.
    if (isDropHandler(nextY, cell, segment, MapLayer::Obstacle, Surface::Obstacle, false) ||
        isDropHandler(nextY, cell, segment, MapLayer::HighWall, Surface::HighWall, false) ||
        isDropHandler(nextY, aboveLeft, segment, MapLayer::HighWall, Surface::HighWall, false) ||
        landOnGround(nextY, cell, segment, MapLayer::Ground))
        return false;
    // Ground one column ahead and one row up is a step: the body tilts and the following frames
    // lift the runner, instead of setting it on top at once.
    if (isDropHandler(nextY, aboveRight, segment, MapLayer::Ground, Surface::Ground, true)) {
        m_pPlayer->m_pBody->setRotation(-20);
        return false;
    }
    if (TileLayer* bridges = segment.layer(MapLayer::Bridge)) {
        if (m_nPostRushFrames > 0)
            bridges->setVisible(true);
        if (bridges->isVisible() && landOnGround(nextY, cell, segment, MapLayer::Bridge))
            return false;
    }
    return !landOnGround(nextY, cell, segment, MapLayer::Platform);
}

void GamePlayScene::landOnGiantFloor(TileMap& segment)
{
    m_pPlayer->setY(kGiantFloor);
    if (!m_pPlayer->isOnGround()) {
        playLanding();
        Sprite* dust = segment.addChild(Sprite::create(), 10);
        dust->setAnchor({0.5f, 0});
        dust->setPosition(m_pPlayer->position() - segment.position() - Vec2{0, 35});
        dust->runAction(sequence(getLoadAction(), removeSelf()));
    }
    m_pPlayer->m_fVy = 0;
    m_pPlayer->m_nJumpCount = 0;
}

/// Level ground, on which the tilt of a step-up wears off.
bool GamePlayScene::landOnGround(int nextY, Cell cell, TileMap& segment, std::string_view layer)
{
    if (!isDropHandler(nextY, cell, segment, layer, Surface::Ground, false))
        return false;
    // A step sets this to 5, so the tilt ends on the fifth level landing after the lift.
    if (m_nStepSettle > 0 && --m_nStepSettle == 0 && m_nStepUpFrames < 1)
        m_pPlayer->m_pBody->setRotation(0);
    return true;
}

bool GamePlayScene::isDropHandler(int nextY, Cell cell, TileMap& segment, std::string_view layer, Surface kind,
                                  bool step)
{
    const std::optional<float> top = surfaceHeight(segment, layer, cell);
    if (!top || nextY > *top)
        return false;

    if (!m_pPlayer->isOnGround())
        playLanding();
    // Cleared after playLanding, which reads the old speed and jump count to choose its animation.
    m_pPlayer->m_fVy = 0;
    if (!step) {
        m_pPlayer->setY(*top);
    } else {
        m_bSlowMove = true;
        if (m_nStepUpFrames == 0) {
            m_nStepSettle = 5;
            m_nStepUpFrames = 4;
            m_fSpeed = 4;
        }
    }
    // Obstacle and high wall tops stop the fall but give back no jumps.
    if (kind == Surface::Ground) {
        if (!m_pPlayer->isShowJet())
            m_pPlayer->showJet(true);
        m_pPlayer->m_nJumpCount = 0;
        m_fAirTime = 0;
        if (m_pPet)
            m_pPet->setPosition(m_pPlayer->position() + Vec2{-100, 100});
    }
    return true;
}

void GamePlayScene::playLanding()
{
    if (m_pPlayer->isGiant()) {
        GameData::getInstance()->playSound("bigLoad.mp3");
        runAction(jumpBy(0.1f, {}, -10, 1));
    }
    // Surfaces that keep the jump count land the runner anew every frame; its legs must go on moving there.
    const bool wasStanding = m_pPlayer->m_fVy == 0;
    if (m_bAttacking || (wasStanding && m_pPlayer->hasAction(ActionTag::Run)))
        return;
    // A single jump goes straight back to running; a double jump, or a fall without one, plays the
    // landing action.
    const bool isLight = m_pPlayer->m_nJumpCount == 1 || wasStanding;
    m_pPlayer->playJumpAction(isLight ? m_pPlayer->getRunAction() : m_pPlayer->getPlayerLoadAction());
}

bool GamePlayScene::isBlocked(int /*y*/, Cell cell, const TileMap& segment)
{
    if (cell.row == -1 || m_bPauseRun || m_bGameOver || m_bIsRush || m_pPlayer->m_nBlood == 0)
        return false;
    for (const std::string_view layer :
         {MapLayer::Obstacle, MapLayer::Ground, MapLayer::TreadBox, MapLayer::HighWall}) {
        // An empty cell gives no value, which is unequal to kWall and so does not block. The high
        // wall comes last, so m_bWallJump is set here only if no other layer blocks.
        if (rootY(segment, layer, cell) == kWall) {
            m_bWallJump |= layer == MapLayer::HighWall;
            return true;
        }
    }
    return false;
}

void GamePlayScene::moveGuider(GuiderBase& guider)
{
    if (guider.m_nJumpCount > 0) {
        guider.setY(guider.y() + guider.m_fVy);
        guider.m_fVy -= kGravity;
    }
    guider.setVisible(!m_bIsRush);
    if (m_bIsRush || guider.m_nJumpCount != 0)
        isAutoJumpHandler(guider);
    else
        isGuideDropHandler(guider);
}

TileMap* GamePlayScene::segmentUnder(const GuiderBase& guider) const
{
    return segmentAt(static_cast<int>(m_pPlayer->x() + guider.lead()));
}

/// Sets a companion whose feet are in a tile of the ground on its surface.
bool GamePlayScene::standOnGround(GuiderBase& guider, const TileMap& segment) const
{
    Cell cell = cellAt({m_pPlayer->x() + guider.lead(), guider.y() - guider.footDepth()}, segment);
    cell.row = std::max(cell.row, 0);
    const std::optional<float> top = surfaceHeight(segment, MapLayer::Ground, cell);
    if (top)
        guider.setY(*top + guider.footDepth());
    return top.has_value();
}

bool GamePlayScene::isGuideDropHandler(GuiderBase& guider)
{
    const TileMap* segment = segmentUnder(guider);
    if (!segment)
        return false;
    const bool isStanding = standOnGround(guider, *segment);
    if (isStanding)
        guider.setX(m_pPlayer->x() + guider.lead());
    else if (guider.m_nJumpCount == 0)
        leap(guider);
    return isStanding;
}

void GamePlayScene::isAutoJumpHandler(GuiderBase& guider)
{
    const TileMap* segment = segmentUnder(guider);
    if (!segment)
        return;
    guider.playActionJump(guider.getRun());
    const bool isStanding = standOnGround(guider, *segment);
    // Counts 1 and 2 allow a new leap in mid-air once the fall is faster than 30 a frame, so the
    // third leap in a row is the last.
    if (!isStanding && (guider.m_nJumpCount == 1 || guider.m_nJumpCount == 2) && guider.m_fVy < -30)
        return leap(guider);
    const bool hasFallenOut = !isStanding && guider.y() < -50;
    if (isStanding || hasFallenOut) {
        // Back at 0, the companion is handled by isGuideDropHandler from the next frame, unless a
        // rush is on.
        guider.m_nJumpCount = 0;
        guider.m_fVy = 0;
    }
    // The runner's usual x happens to be a good height to drop back in from.
    if (hasFallenOut)
        guider.setY(m_pPlayer->x());
}
