/*
 * Stages the rush. addRush hides the jet, hands the distance to the run layer, lifts the runner to
 * the rush height and surrounds it with glow, flames, curves, a streak and coloured lines. The
 * streak and the lines are short-lived and replace themselves through callbacks; the other pieces
 * loop. Their tags run from 501 to 514, inside the range that removeRush clears before it shows
 * the closing blast. Each piece carries one position for the runner on foot and another for a
 * ride, and addRushPiece picks between them.
 */
#include "BaseControl/PlayerSprite.h"

#include "GameData/GameData.h"
#include "GamePlay/GamePlayScene.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr int kFirstRushTag = 501;
constexpr int kLastRushTag = 520;
constexpr Vec2 kRightEdge{1, 0.5f};

Action flamePulse()
{
    // The growth is undone by its reverse, so the flame does not get bigger from round to round.
    // The flare takes 1.2 seconds and the flicker beside it 0.4, so the flicker plays once per
    // round and then waits.
    const Action flare = sequence(together(fadeOut(0.5f), scaleBy(0.5f, 1.5f, 1.4f)),
                                  together(fadeIn(0.5f), scaleBy(0.5f, 1.5f, 1.4f).reversed()), delay(0.2f));
    return forever(together(flare, thereAndBack(scaleBy(0.2f, 1.5f, 1.4f))));
}

} // namespace

// Callers name the fields they set, and C++ requires those names in the order declared here, so
// moving a field breaks the calls.
struct PlayerSprite::RushPiece {
    int tag;
    const char* picture;
    Vec2 anchor = kAnchorCenter;
    Vec2 scale = {1, 1};
    int opacity = 255;
    /// On foot: from the runner's centre. On a ride: from its origin.
    Vec2 onFoot;
    Vec2 onRide;
    int zOnFoot = -1;
    int zOnRide = 0;
};

void PlayerSprite::addRush(float distance)
{
    showJet(false);
    PlayerRushEffect(distance);
}

void PlayerSprite::PlayerRushEffect(float distance)
{
    GamePlayScene* run = runLayer();
    // The layer is tested first, so a runner outside a run does not get m_bRush set. The exchange
    // makes a second rush return before it doubles the pictures or the sound.
    if (!run || std::exchange(m_bRush, true))
        return;
    run->m_fRushDistance = distance;
    run->m_bIsRush = true;
    if (GameData::getInstance()->isOpenSound())
        run->m_nRushSoundId = audio().playEffect("m_rush.mp3");

    setY(GamePlayScene::kRushHeight);
    // A ride may be tilted by a jump, so it is turned upright before the flight begins.
    if (m_bRideLook)
        runAction(sequence(rotateTo(0.02f, 0), call(this, &PlayerSprite::delayFly)));
    else
        delayFly();

    addRushGlow();
    addRushFlames();
    addRushStreak(0);
    addRushCurves();
    for (const int line : {0, 1, 2})
        addColorLine(line);
}

void PlayerSprite::delayFly()
{
    // This stops the runner's own actions only. The rush pieces run theirs on themselves and carry
    // on.
    playJumpAction(getFlyAction());
}

Sprite& PlayerSprite::addRushPiece(const RushPiece& piece)
{
    // The centre is cut to whole pixels: a width of 99 gives 49.
    const Vec2 center{static_cast<int>(width()) / 2, static_cast<int>(height()) / 2};
    Sprite& sprite = m_bRideLook ? addSprite(*this, piece.picture, piece.onRide, piece.zOnRide)
                                 : addSprite(*this, piece.picture, center + piece.onFoot, piece.zOnFoot);
    sprite.setTag(piece.tag);
    sprite.setAnchor(piece.anchor);
    sprite.setScale(piece.scale.x, piece.scale.y);
    sprite.setOpacity(piece.opacity);
    return sprite;
}

void PlayerSprite::addRushGlow()
{
    addRushPiece({.tag = 501, .picture = "flyEffect/fly_effect11.png", .scale = {1.4f, 1.4f}, .onRide = {0, 60}})
        .runAction(forever(rotateBy(2, 360)));

    Sprite& bow = addRushPiece({.tag = 502,
                                .picture = "flyEffect/fly_effect4.png",
                                .scale = {1.4f, 1.4f},
                                .opacity = 180,
                                .onFoot = {width() / 2 - 15, -5},
                                .onRide = {40, 55}});
    bow.runAction(forever(thereAndBack(scaleBy(0.3f, 1.8f, 1.2f))));
    // The highlight is a child of the bow, so it stretches with it and leaves with it, and needs
    // no tag of its own.
    addSprite(bow, "flyEffect/fly_effect1.png", bow.size().center() + Vec2{10, 0}).setOpacity(100);

    addRushPiece({.tag = 503,
                  .picture = "flyEffect/fly_effect3.png",
                  .anchor = kRightEdge,
                  .scale = {2, 1},
                  .onFoot = {100, 0},
                  .onRide = {80, 60},
                  .zOnRide = -1})
        .runAction(forever(thereAndBack(scaleBy(0.2f, 0.8f, 0.6f))));

    addRushPiece({.tag = 509,
                  .picture = "flyEffect/fly_effect17.png",
                  .scale = {0.4f, 0.4f},
                  .opacity = 180,
                  .onRide = {0, 60},
                  .zOnFoot = -2,
                  .zOnRide = -2})
        .runAction(forever(rotateBy(1, 360)));
}

void PlayerSprite::addRushFlames()
{
    // One call uses two tags, the given one for the flame and the next for its trail. The calls
    // with 504 and 506 therefore fill 504 to 507.
    const auto addFlame = [this](int tag, float footY, Vec2 flameOnRide, Vec2 trailOnRide) {
        addRushPiece({.tag = tag,
                      .picture = "flyEffect/fly_effect5.png",
                      .anchor = kRightEdge,
                      .onFoot = {70, footY},
                      .onRide = flameOnRide})
            .runAction(flamePulse());
        addRushPiece({.tag = tag + 1,
                      .picture = "flyEffect/fly_effect6.png",
                      .scale = {1, 1.5f},
                      .opacity = 220,
                      .onFoot = {-width() / 2, footY},
                      .onRide = trailOnRide,
                      .zOnFoot = -5,
                      .zOnRide = -5});
    };
    // On foot the offset is half the height either way, which puts the two flames level with the
    // top and bottom edges of the runner.
    addFlame(504, height() / 2, {40, 118}, {-50, 118});
    addFlame(506, -height() / 2, {40, -5}, {-50, 0});
}

void PlayerSprite::addRushCurves()
{
    // One y serves both looks, with 60 added on a ride because its origin lies lower: -50 becomes
    // 10 and 50 becomes 110.
    const auto addCurve = [this](int tag, const char* picture, int y) -> Sprite& {
        return addRushPiece({.tag = tag,
                             .picture = picture,
                             .anchor = kRightEdge,
                             .scale = {2, 1},
                             .opacity = 0,
                             .onFoot = {0, y},
                             .onRide = {0, y + 60},
                             .zOnFoot = -2,
                             .zOnRide = -2});
    };
    // This cycle takes 1.5 seconds and the next curve's 1.7, so the two slowly shift against each
    // other instead of flashing in a fixed pattern.
    addCurve(510, "flyEffect/curve1.png", -50).runAction(forever(sequence(fadeIn(0.3f), fadeOut(0.4f), delay(0.8f))));
    addCurve(511, "flyEffect/curve2.png", 50).runAction(forever(sequence(delay(1), fadeIn(0.3f), fadeOut(0.4f))));
}

void PlayerSprite::addRushStreak(int rideZOrder)
{
    // A streak lasts 0.3 seconds. For a runner 140 wide it moves by 70 - 320, which is 250 pixels
    // to the left. On a ride the first streak has z order 0 and its successors -1.
    addRushPiece({.tag = 508,
                  .picture = "flyEffect/fly_effect16.png",
                  .anchor = kRightEdge,
                  .onFoot = {100, 0},
                  .onRide = {100, 60},
                  .zOnRide = rideZOrder})
        .runAction(sequence(scaleBy(0.1f, 2.5f), together(moveBy(0.2f, {width() / 2 - 320, 0}), fadeOut(0.15f)),
                            call(this, &PlayerSprite::PlayerRushEffectCallback)));
}

void PlayerSprite::PlayerRushEffectCallback(Node* streak)
{
    streak->removeFromParent();
    addRushStreak(-1);
}

void PlayerSprite::addColorLine(int index)
{
    // The index, from 0 to 2, picks the row and also the tag, 512 to 514. Each row names its own
    // callback because a callback receives just the finished node and could not tell which line to
    // renew.
    constexpr struct {
        const char* picture;
        int y;
        float stepSeconds;
        std::array<Vec2, 3> squeezes;
        void (PlayerSprite::*renew)(Node*);
    } kLines[] = {
        {"flyEffect/colorLine1.png", -50, 0.4f, {{{0.7f, 1}, {0.4f, 1}, {0.4f, 1}}}, &PlayerSprite::ColorLine1Callback},
        {"flyEffect/colorLine2.png", 40, 0.3f, {{{0.7f, 1}, {0.4f, 1}, {0.4f, 1}}}, &PlayerSprite::ColorLine2Callback},
        {"flyEffect/colorLine3.png",
         -30,
         0.5f,
         {{{0.7f, 1.4f}, {0.4f, 1.3f}, {0.3f, 1.2f}}},
         &PlayerSprite::ColorLine3Callback},
    };
    const auto& line = kLines[index];

    std::vector<Action> steps;
    for (const Vec2 squeeze : line.squeezes)
        steps.push_back(together(moveBy(line.stepSeconds, {-170, 0}),
                                 thereAndBack(scaleBy(line.stepSeconds / 2, squeeze.x, squeeze.y))));
    steps.push_back(call(this, line.renew));
    addRushPiece({.tag = 512 + index,
                  .picture = line.picture,
                  .onFoot = {-100, line.y},
                  .onRide = {-100, line.y + 60},
                  .zOnFoot = -2,
                  .zOnRide = -2})
        .runAction(sequence(std::move(steps)));
}

void PlayerSprite::ColorLine1Callback(Node* line)
{
    // The old line goes before its successor is added, so one line per index is on show.
    line->removeFromParent();
    addColorLine(0);
}

void PlayerSprite::ColorLine2Callback(Node* line)
{
    line->removeFromParent();
    addColorLine(1);
}

void PlayerSprite::ColorLine3Callback(Node* line)
{
    line->removeFromParent();
    addColorLine(2);
}

void PlayerSprite::removeRush(bool clearScreen)
{
    RemovePlayerRushEffect();
    ShowBlastEffect(clearScreen);
}

void PlayerSprite::RemovePlayerRushEffect()
{
    removeMagnet();
    // Without a run layer there is no sound id to stop, but the pictures are still removed.
    if (const GamePlayScene* run = runLayer())
        audio().stopEffect(run->m_nRushSoundId);
    // Renewed streaks and lines reuse their tags, so this range catches them too. A new rush piece
    // needs a tag inside it, or it would stay on the runner.
    removeChildrenTagged(kFirstRushTag, kLastRushTag);
}

void PlayerSprite::ShowBlastEffect(bool clearScreen)
{
    GamePlayScene* run = runLayer();
    if (!run)
        return;
    // Clearing the screen is optional, but the blast is shown either way.
    if (clearScreen) {
        GameData::getInstance()->playSound("m_screen_clear.mp3");
        run->clearScreen();
    }
    // The blast carries no rush tag. It grows from 0.2 to 3 in 0.2 seconds, in front of the other
    // children by its z order, and then removes itself.
    Sprite& blast = addSprite(*this, "p_8.png", effectCenter(), 1000);
    blast.setScale(0.2f);
    blast.setOpacity(200);
    blast.runAction(sequence(together(scaleTo(0.2f, 3), fadeTo(0.2f, 100)), removeSelf()));
}

void PlayerSprite::skillRushEnd()
{
    // On a ride the flash sits where the shield would; on foot it has a fixed place.
    m_pSkillEndNode =
        &addOneShotEffect(*this, "res/csb/jienengtexiao.csb", m_bRideLook ? shieldCenter() : Vec2{75, 75});
    m_pSkillEndNode->setAnchor(kAnchorCenter);
    // The lambda keeps its own copy of the pointer, so if another flash starts before this one
    // ends, each still removes itself and not the newer one.
    m_pSkillEndNode->timeline().setOnLastFrame([flash = m_pSkillEndNode] { flash->removeFromParent(); });
}
