/*
 * Builds the counters, bars, buttons and banners shown over a run, refreshes them from the
 * player's figures and places them anew when the window changes shape. buildHud creates the
 * lasting nodes and keeps pointers to them; updateWnd then writes health, score and distance into
 * them and starts the overtaking banner. fitToWindow moves the same nodes, so it relies on
 * buildHud and addHurtEdges having run, while the passing ones (score tip, go effect, banner) may
 * be absent. Rival data comes from the account through opponent and is empty outside the ladder
 * and versus modes.
 */
#include "GamePlay/GamePlayScene.h"

#include "GameData/GameData.h"
#include "GameData/StoreKeys.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "Scene/Common/Screen.h"
#include "User/CharAttr.h"

namespace {

constexpr int kHudZ = 50;

struct Opponent {
    std::string name;
    int score = 0;
};

/// Only ladder and versus runs have one.
std::optional<Opponent> opponent()
{
    const int mode = GameData::getInstance()->GetCurSelMode();
    const CharAttr& account = *CharAttr::getInstance();
    if (mode == GameMode::Ladder)
        return Opponent{account.m_EnemyTTUserData.szNickName, account.m_EnemyTTUserData.nTTMaxScore};
    if (GameMode::isVersus(mode))
        return Opponent{account.m_EnemyDuizhanUserData.szNickName, account.m_EnemyDuizhanUserData.nMaxScore};
    return std::nullopt;
}

// Takes the position as that of the node's lower left corner and hands the node back in its own
// type, so callers can keep a Sprite or ProgressTimer pointer.
template <class T>
T* addByCorner(Node& parent, T* node, Vec2 position, int zOrder = 0)
{
    node->setAnchor(kAnchorBottomLeft);
    node->setPosition(position);
    return parent.addChild(node, zOrder);
}

// Drops the fraction instead of rounding: 99.9 reads "99".
std::string wholeNumber(float value)
{
    return std::to_string(static_cast<int>(value));
}

/// The jump button keeps its distance from the screen's right edge, however wide the window.
float jumpButtonX()
{
    // OffsetX is the window's width beyond the design width, so a window 100 units wider puts the
    // button at 940 instead of 840.
    return store().getFloat(StoreKey::OffsetX) + 840;
}

constexpr std::string_view kOvertakeBanner = "overtakeBanner";

float overtakeBannerX()
{
    return visibleSize().width - 100;
}

Vec2 goPlace()
{
    return visibleSize().center() + Vec2{200, 0};
}

} // namespace

/// The window took another shape during the run. The world stays where it is, and what stands by the screen's right
/// and top edges goes where a run begun at this shape has it.
void GamePlayScene::fitToWindow()
{
    const Size screen = visibleSize();
    // Stored before anything is moved, because jumpButtonX reads it back below.
    store().setFloat(StoreKey::OffsetX, screen.width - kRunDesignSize.width);
    if (parent()) {
        for (Node* each : parent()->children()) {
            if (dynamic_cast<Layer*>(each))
                each->setSize(screen);
        }
    }
    for (Sprite* button : {m_pJumpBtn, m_pJumpBtnDown})
        button->setX(jumpButtonX());
    placeHurtEdges();
    // Null until ShowTip has built the tip. HideTip merely hides it, so a hidden tip is still kept
    // in place.
    if (m_pScoreTip)
        m_pScoreTip->setPosition({screen.width - 124, screen.height * 0.8f});
    // The banner removes itself when its action ends, so it is looked up by name and no pointer is
    // held that could outlive it. Its height is left to the move that may still be running.
    if (Node* banner = parent() ? parent()->childByName(kOvertakeBanner) : nullptr)
        banner->setX(overtakeBannerX());
    if (m_pGoNode)
        m_pGoNode->setPosition(goPlace());
    if (m_pPropOfferMenu)
        m_pPropOfferMenu->setPosition(screen.center());
    placeSpeedUpTip();
    placeExitDialogs();
    // While a guide step is open.
    if (m_pGuideClip) {
        for (Node* dimmer : m_pGuideClip->children())
            dimmer->setSize(screen);
        m_pGuideBlockItem->setSize(screen);
        m_pGuideBlockItem->setPosition(screen.center());
        followJumpButton();
    }
    if (GamePlayMenuLayer* board = overlay())
        board->fitToWindow();
    retakeStillPicture();
}

void GamePlayScene::addHurtEdges()
{
    // Starts transparent and without a place; flashHurtEdges brings it into view and
    // placeHurtEdges puts it at the border.
    const auto addEdge = [this](std::string_view picture, Vec2 anchor, float rotation) {
        Sprite& edge = addSprite(*this, picture, {}, 1);
        edge.setAnchor(anchor);
        edge.setRotation(rotation);
        edge.setOpacity(0);
        return &edge;
    };
    m_pHurtTop = addEdge("otherPng/hurtheng.png", {0, 1}, 0);
    // Turned by 180 degrees about the middle of its upper side, the picture reaches up from the
    // window's lower border. The right edge below does the same from its left side and reaches
    // inwards.
    m_pHurtBottom = addEdge("otherPng/hurtheng.png", {0.5f, 1}, 180);
    m_pHurtLeft = addEdge("otherPng/hurtshu.png", {0, 0.5f}, 0);
    m_pHurtRight = addEdge("otherPng/hurtshu.png", {0, 0.5f}, 180);
    placeHurtEdges();
}

/// Along the window's own edges, which in a window taller than the design area lie in the bars that the landscape
/// fills.
void GamePlayScene::placeHurtEdges()
{
    const Rect window = director().view().windowArea();
    const Vec2 middle = window.center();
    m_pHurtTop->setPosition({window.x, window.top()});
    m_pHurtBottom->setPosition({middle.x, window.y});
    m_pHurtLeft->setPosition({window.x, middle.y});
    m_pHurtRight->setPosition({window.right(), middle.y});
    // Stretched along the border alone; the thickness stays that of the picture.
    for (Sprite* edge : {m_pHurtTop, m_pHurtBottom})
        edge->setSize({window.width, edge->height()});
    for (Sprite* edge : {m_pHurtLeft, m_pHurtRight})
        edge->setSize({edge->width(), window.height});
}

void GamePlayScene::flashHurtEdges()
{
    // A flash lasts 1.4 seconds: up to 200, down to 100, up again to 220, then out, which leaves
    // the edges transparent for the next one.
    for (Sprite* edge : {m_pHurtTop, m_pHurtBottom, m_pHurtLeft, m_pHurtRight}) {
        edge->setOpacity(0);
        edge->runAction(sequence(fadeTo(0.3f, 200), fadeTo(0.3f, 100), fadeTo(0.3f, 220), fadeOut(0.5f)));
    }
}

// Needs m_pPlayer, since the closing updateWnd fills the new labels and bars from it. That call
// must stay last, as it writes through the pointers set above it.
void GamePlayScene::buildHud()
{
    addControls();
    addRoleBoard();
    m_pScoreNum = addCounter(597, "otherPng/score.png", "otherPng/unitScore.png", "otherPng/scoreNum.png", {16, 21});
    m_pDistanceNum =
        addCounter(555, "otherPng/distance.png", "otherPng/unitMile.png", "otherPng/mileNum.png", {16, 20});
    addPowerGauge();
    m_pReliveLayer = addChild(Node::create(), kHudZ);
    updateWnd();
}

void GamePlayScene::addControls()
{
    const Vec2 attackPlace{100, 75};
    const Vec2 jumpPlace{jumpButtonX(), 75};
    // Both pictures of a button share one place, and showPressed swaps which of them is visible.
    m_pAttBtn = &addSprite(*this, "attMenu.png", attackPlace, kHudZ);
    m_pAttBtnDown = &addSprite(*this, "attMenuLock.png", attackPlace, kHudZ);
    m_pJumpBtn = &addSprite(*this, "jumpMenu.png", jumpPlace, kHudZ);
    m_pJumpBtnDown = &addSprite(*this, "jumpMenuLock.png", jumpPlace, kHudZ);
    m_pAttBtnDown->setVisible(false);
    m_pJumpBtnDown->setVisible(false);
    m_pAttCD = addChild(ProgressTimer::create("CD.png", ProgressTimer::Kind::Radial), kHudZ);
    m_pAttCD->setPosition(attackPlace);
}

void GamePlayScene::addRoleBoard()
{
    m_pTaskBoard = &addSprite(*this, "taskBoardInGame.png", {10, 580}, kHudZ);
    m_pTaskBoard->setAnchor({0, 0.5f});
    addSprite(*m_pTaskBoard, RoleConfig::getRoleHead(runRoleIndex()), {47, 52});
    m_pRoleName = &addSprite(*m_pTaskBoard, RoleConfig::getRoleName(runRoleIndex()), {140, 63});

    // Icon, frame and bar are nested, so each position counts from the corner of the node before
    // it. The label joins the icon after the frame and is drawn over the bar.
    Sprite* icon = addByCorner(*m_pTaskBoard, Sprite::create("blood_icon.png"), {65, 0});
    Sprite* frame = addByCorner(*icon, Sprite::create("blood_bg.png"), {22, 5});
    m_pHpBar = addByCorner(*frame, ProgressTimer::create("blood_progress.png", ProgressTimer::Kind::Bar), {});
    m_pHpLabel = icon->addChild(Label::create("", kTextFont, 16));
    m_pHpLabel->setTextColor({255, 0, 0});
    m_pHpLabel->setOutline(kWhite, 3);
    m_pHpLabel->setPosition(icon->size().center() - Vec2{0, 2});
}

Label* GamePlayScene::addCounter(float y, std::string_view title, std::string_view unit, std::string_view digits,
                                 Size cell)
{
    // At the HUD's depth rather than the bottom one: the segments stream in later and would cover it.
    addSprite(*this, "otherPng/scoreBg.png", {345, y}, kHudZ).setScale(0.81f);
    addSprite(*this, title, {275, y}, kHudZ);
    addSprite(*this, unit, {420, y}, kHudZ);
    Label* number = addChild(Label::createWithDigits("0", digits, cell), kHudZ);
    // Anchored at its right end, the number grows to the left and keeps clear of the unit at 420.
    number->setAnchor({1, 0.5f});
    number->setPosition({400, y});
    return number;
}

void GamePlayScene::addPowerGauge()
{
    const Sprite* frame = addByCorner(*this, Sprite::create("power_bar.png"), {221, 0}, kHudZ);
    m_pPowerBar =
        addByCorner(*this, ProgressTimer::create("power_progress.png", ProgressTimer::Kind::Bar), {263, 25}, kHudZ);
    Sprite* icon = addByCorner(*this, Sprite::create("power_icon.png"), {232, 11}, 888);
    m_pPowerLabel = icon->addChild(Label::createWithBitmapFont("", "gkTMX/tipsFont.fnt"));
    m_pPowerLabel->setAlignment(Align::Center);
    // The frame lends its width to the label although the label hangs on the icon: a frame 200
    // wide centres the text 100 to the right of the icon's corner.
    m_pPowerLabel->setLineWidth(frame->width());
    m_pPowerLabel->setPosition({frame->width() / 2, 27});
}

void GamePlayScene::showHealthText()
{
    // A last hit can take the blood below zero, and the text then shows 0: -5 of 100 reads
    // "0/100".
    m_pHpLabel->setText(formatText("%d/%d", std::max(m_pPlayer->m_nBlood, 0), m_pPlayer->m_nMaxBlood));
}

void GamePlayScene::showEnergy()
{
    // Energy is used as a percentage as it stands, so 45 fills 45 percent of the bar. A won run
    // shows an empty gauge without text.
    m_pPowerBar->setPercentage(m_bWin ? 0 : static_cast<float>(m_pPlayer->m_nEnergy));
    m_pPowerLabel->setText(m_bWin ? "" : formatText("%d%%", m_pPlayer->m_nEnergy));
}

void GamePlayScene::updateWnd()
{
    showHealthText();
    // The floor of 1 avoids a division by zero, and starting with 100.0f keeps the sum in floating
    // point: 30 of 120 gives 25.
    m_pHpBar->setPercentage(100.0f * m_pPlayer->m_nBlood / std::max(m_pPlayer->m_nMaxBlood, 1));
    m_pScoreNum->setText(wholeNumber(m_pPlayer->m_fRunScore));
    // The distance shown freezes at game over, while the score goes on being refreshed.
    if (!m_bGameOver)
        m_pDistanceNum->setText(wholeNumber(m_pPlayer->m_fRunDistance));
    if (m_bIsNewbieRun || isBonusScene())
        return;

    if (m_pMyScoreText)
        m_pMyScoreText->setText(m_pScoreNum->text());
    // Shown once a run, and a tie is not enough: against a rival's 500, a score of 500.9 counts as
    // 500 and 501 brings the banner.
    if (const auto rival = opponent();
        !m_bUpperShown && rival && static_cast<int>(m_pPlayer->m_fRunScore) > rival->score) {
        m_bUpperShown = true;
        showUpperAction();
    }
}

void GamePlayScene::ShowGo(float /*dt*/)
{
    if (isBonusScene())
        return;
    m_pGoNode = &addOneShotEffect(*this, "res/csb/gogogogo.csb", goPlace(), 10);
    m_pGoNode->setScale(0.6f);
    // FinishGoCallback clears m_pGoNode together with the node, so fitToWindow does not touch one
    // that is gone.
    m_pGoNode->timeline().setOnLastFrame([this] { FinishGoCallback(); });
}

void GamePlayScene::FinishGoCallback()
{
    std::exchange(m_pGoNode, nullptr)->removeFromParent();
}

void GamePlayScene::ShowTip(float /*dt*/)
{
    const auto rival = opponent();
    if (m_bIsNewbieRun || isBonusScene() || !rival)
        return;
    // Hung on the parent rather than on this scene, so parent() must exist by the time this runs.
    m_pScoreTip = &addLayout(*parent(), "res/csb/battle_tip.csb", kTopmostZ);
    m_pScoreTip->setName("MyScoreTipSp");
    m_pScoreTip->setPosition({visibleSize().width - 124, visibleSize().height * 0.8f});

    Node& board = m_pScoreTip->child("sp_battle_sp");
    setText(board, "enemy_tx", rival->name);
    m_pEnemyScoreText = &board.child<Label>("node_enemy_score");
    m_pEnemyScoreText->setText(std::to_string(rival->score));
    // From here on updateWnd copies the score counter's text into this label.
    m_pMyScoreText = &board.child<Label>("node_my_score");
    m_pMyScoreText->setText("0");
}

void GamePlayScene::HideTip()
{
    // Cancels a tip that is still due, which would otherwise appear after the hiding. A tip
    // already built stays in the tree, so the score labels inside it remain usable.
    unschedule(&GamePlayScene::ShowTip);
    if (m_pScoreTip)
        m_pScoreTip->setVisible(false);
}

void GamePlayScene::showUpperAction()
{
    Sprite& banner = addSprite(*parent(), "UI/pic_ok_battle.png", {overtakeBannerX(), visibleSize().height / 2 + 160},
                               kTopmostZ + 1);
    banner.setName(kOvertakeBanner);
    banner.setScale(0.5f);
    banner.setOpacity(0);
    // Rises 35 units while fading in, waits, fades out and removes itself, one second in all.
    banner.runAction(
        sequence(together(fadeIn(0.35f), moveBy(0.35f, {0, 35})), delay(0.1f), fadeOut(0.55f), removeSelf()));
}
