/*
 * Builds the landscapes behind a run and scrolls them frame by frame. makeLandscape() picks a
 * layer by runway type, whose init() registers strips from small sprite factories through
 * addStrip(); the shared update() then moves the strips as long as isMoving() agrees. The run is
 * handed over only after create() has returned, so init() and the factories can't use it, and a
 * layer that asks the run whether to move needs it before its first update.
 */
#include "GamePlay/GamePlayBackgrounds.h"

#include "GamePlay/GamePlayScene.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr float kScreenHeight = 640;
constexpr int kBridgeLightTag = 50;
constexpr int kRightTowerLightTag = 51;
constexpr int kLeftTowerLightTag = 52;

/// A strip's picture. It goes on to the window's edges where the window has another shape than the run.
Sprite* standing(std::string_view picture)
{
    Sprite* sprite = Sprite::create(picture);
    // With this anchor x() is the picture's left edge, which addStrip() and the wrap test in
    // update() count on.
    sprite->setAnchor(kAnchorBottomLeft);
    sprite->setReachedEdges(Edges::all());
    return sprite;
}

Sprite* hanging(std::string_view picture)
{
    Sprite* sprite = standing(picture);
    // The top edge comes to 640: a picture 200 high stands at y 440.
    sprite->setY(kScreenHeight - sprite->height());
    return sprite;
}

} // namespace

GamePlayBgBase* makeLandscape(int type, GamePlayScene* run)
{
    // Corrected before the switch, so that m_nBgType gets the corrected number too: type 7 is
    // built and kept as 0.
    if (type < 0 || type >= kLandscapeCount) {
        logError(formatText("unknown runway type %d", type));
        type = 0;
    }
    GamePlayBgBase* layer = nullptr;
    switch (type) {
    case 1:
        layer = GamePlayBgSceneLayer::create();
        break;
    case 2:
        layer = GamePlayBuildBgLayer::create();
        break;
    default:
        layer = GamePlayBackgroundLayer::create();
    }
    layer->m_pGameScene = run;
    layer->m_nBgType = type;
    return layer;
}

GamePlayBgBase::GamePlayBgBase()
{
    setTag(RunTag::Background);
    scheduleUpdate();
}

void GamePlayBgBase::addStrip(float speed, Sprite* (*makeSprite)())
{
    // The count of strips so far serves as both z order and tag, so the first strip gets 0 and
    // lies furthest back.
    const int depth = static_cast<int>(m_strips.size());
    Strip& strip = m_strips.emplace_back(Strip{speed});
    for (float x = 0; Sprite * &sprite : strip.sprites) {
        sprite = addChild(makeSprite(), depth, depth);
        // exchange() gives the old x and moves on by one width, which puts the three sprites at 0,
        // 960 and 1920.
        sprite->setX(std::exchange(x, x + m_nBgWidth));
    }
}

bool GamePlayBgBase::isMoving() const
{
    return m_pGameScene->m_bStart && !m_pGameScene->m_bGameOver && !m_pGameScene->m_bPauseRun;
}

void GamePlayBgBase::update(float /*dt*/)
{
    if (!isMoving())
        return;
    // With speed 2 and sprites at -958, 2 and 962, the first would end its step exactly out of
    // sight (-958 - 2 + 960 = 0). It goes to the back of the row, the one at 2 becomes the
    // leftmost and moves to 0, and the others follow at 960 and 1920.
    for (Strip& strip : m_strips) {
        // Placed from the leftmost, since positions that each add up their own rounding would open a seam.
        if (strip.sprites.front()->x() - strip.speed + m_nBgWidth <= 0)
            std::ranges::rotate(strip.sprites, strip.sprites.begin() + 1);
        float x = strip.sprites.front()->x() - strip.speed;
        for (Sprite* sprite : strip.sprites)
            sprite->setX(std::exchange(x, x + m_nBgWidth));
    }
}

bool GamePlayBackgroundLayer::init()
{
    spriteFrames().addSheet("bg_light.plist");
    m_pPlane = &addSprite(*this, "plane.png", {-200, 500}, 1000);
    addStrip(0.15f, createBackground);
    addStrip(0.8f, createBackground2);
    addStrip(2, createBackground3);
    return true;
}

void GamePlayBackgroundLayer::update(float dt)
{
    // In a layer 1200 wide, a plane 100 wide starts over from -200 once it is past 1250; in a
    // narrow one it flies on to 1000 at least.
    const bool hasLeft = m_pPlane->x() > std::max(1000.0f, width() + m_pPlane->width() / 2);
    m_pPlane->setX(hasLeft ? -200 : m_pPlane->x() + 0.4f);
    // isMoving() is overridden to true for this layer, so neither the plane nor the strips heed
    // the run's start, pause and game over flags.
    GamePlayBgBase::update(dt);
}

Sprite* GamePlayBackgroundLayer::createBackground()
{
    Sprite* houses = standing("tmx/bg_house.png");
    const auto [w, h] = houses->size();
    addLight(*houses, "tmx/light_towerL1.png", {0.12f, 0.12f}, {w - 270, h - 90}, kLeftTowerLightTag);
    // The tag decides the motion, not the picture: this beam sweeps as a tower light does, without
    // blinking.
    addLight(*houses, "tmx/light_bridge.png", {0.15f, 0.2f}, {w - 280, h - 170}, kLeftTowerLightTag);
    addLight(*houses, "tmx/light_towerR1.png", {0.85f, 0.15f}, {w - 310, h - 110}, kRightTowerLightTag);
    return houses;
}

Sprite* GamePlayBackgroundLayer::createBackground2()
{
    // How far each lamp hangs below the bridge's top edge, 50 pixels apart from x 0 to 850; the
    // highest, 12 below, is at 450.
    constexpr std::array kSags{50, 45, 40, 35, 30, 25, 20, 15, 13, 12, 13, 13, 13, 18, 23, 28, 33, 38};
    Sprite* bridge = standing("tmx/bridge.png");
    for (int i = 0; i < std::ssize(kSags); ++i)
        addLight(*bridge, "tmx/light_bridge.png", {0.15f, 0.2f}, {50 * i, bridge->height() - kSags[i]},
                 kBridgeLightTag);
    return bridge;
}

Sprite* GamePlayBackgroundLayer::createBackground3()
{
    return standing("tmx/bottom_house.png");
}

void GamePlayBackgroundLayer::addLight(Node& parent, std::string_view picture, Vec2 anchor, Vec2 position, int tag)
{
    Sprite& light = addSprite(parent, picture, position);
    light.setAnchor(anchor);
    light.setTag(tag);
    // A beam that leaves the top of the run goes on into a taller window.
    light.setReachedEdges(Edges::all());
    light.runAction(lightRotateAction(tag));
}

Action GamePlayBackgroundLayer::lightRotateAction(int tag)
{
    // The sign picks the direction and the size the width: 0.5 gives a bridge light 35 degrees and
    // a tower light 45.
    const float swing = randomFloat(-1, 1);
    const float degrees = tag == kBridgeLightTag ? 60 * swing + 5 : 90 * swing;
    // Each sweep returns to where it began, or the endless repeat would add up the angles. The
    // random length keeps the beams out of step.
    Action sweep = sequence(thereAndBack(rotateBy(2 + randomFraction(), degrees)), delay(0.5f));
    if (tag == kBridgeLightTag)
        sweep = together(std::move(sweep), blink(0.3f, 3));
    return forever(std::move(sweep)).tagged(ActionTag::Glow);
}

bool GamePlayBgSceneLayer::init()
{
    addStrip(0.05f, createBackground);
    addStrip(1, createBackground1);
    addStrip(3, createBackground2);
    // Depth follows the order of these calls, not the speed: this slow strip lies in front of the
    // fastest one.
    addStrip(0.5f, createBackground3);
    return true;
}

Sprite* GamePlayBgSceneLayer::createBackground()
{
    return hanging("tmx/scenebg.png");
}

Sprite* GamePlayBgSceneLayer::createBackground1()
{
    return hanging("tmx/scenebg_1.png");
}

Sprite* GamePlayBgSceneLayer::createBackground2()
{
    // Two copies side by side under a parent without a picture, so that the strip moves them as
    // one sprite. The height comes from a copy, as the parent has no picture to measure.
    Sprite* pair = Sprite::create();
    const Sprite* left = pair->addChild(standing("tmx/scenebg5.png"));
    pair->addChild(standing("tmx/scenebg5.png"))->setX(left->width());
    pair->setY(kScreenHeight - left->height());
    return pair;
}

Sprite* GamePlayBgSceneLayer::createBackground3()
{
    return standing("tmx/scenebg3.png");
}

bool GamePlayBuildBgLayer::init()
{
    addStrip(0.01f, createBackground);
    addStrip(0.5f, createBackground1);
    addStrip(1, createBackground2);
    addStrip(3, createBackground3);
    return true;
}

Sprite* GamePlayBuildBgLayer::createBackground()
{
    Sprite* sky = standing("tmx/buildbg.png");
    // The texture is reached through the frame, so a sprite without a picture is left alone. The
    // setting belongs to the texture and so holds for whatever else draws from it.
    if (sky->hasPicture())
        sky->frame()->texture()->setSampling(Sampling::Nearest);
    return sky;
}

Sprite* GamePlayBuildBgLayer::createBackground1()
{
    return standing("tmx/buildFar.png");
}

Sprite* GamePlayBuildBgLayer::createBackground2()
{
    return standing("tmx/buildNear.png");
}

Sprite* GamePlayBuildBgLayer::createBackground3()
{
    Sprite* grass = standing("tmx/buildGrass.png");
    // Sinks the strip's lower edge below the screen if it is less than 150 high: 100 gives -10.
    grass->setY(0.2f * grass->height() - 30);
    return grass;
}

bool GamePlayBgPickupCoinLayer::init()
{
    addStrip(0.1f, createBackground);
    addStrip(1.5f, createBackground1);
    return true;
}

bool GamePlayBgPickupCoinLayer::isMoving() const
{
    // Leaves out m_bPauseRun, unlike the base, so the sky goes on scrolling while the run is held.
    return m_pGameScene->m_bStart && !m_pGameScene->m_bGameOver;
}

Sprite* GamePlayBgPickupCoinLayer::createBackground()
{
    return standing("tmx/sky_bg.png");
}

Sprite* GamePlayBgPickupCoinLayer::createBackground1()
{
    Sprite* road = standing("tmx/sky_road.png");
    road->setY(road->height() + 65);
    return road;
}
