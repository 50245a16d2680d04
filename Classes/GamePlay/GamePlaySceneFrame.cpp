/*
 * Runs one frame of the run and its follow-ups: rushes, goal, death, power gauge, immunity and the
 * changing landscape of the endless mode. update() calls its steps in a fixed order, and they talk
 * through member flags: a step that sets m_bPauseRun holds the run from the next frame on, while
 * the later steps of this frame still execute. Progress passes between the normal and the bonus
 * scene through the shared PlayerData record. Landscape changes and tips go on as actions and
 * timers after the frame that began them.
 */
#include "GamePlay/GamePlayScene.h"

#include "BaseControl/FlyObjMgr.h"
#include "BaseControl/SkillEffectRush.h"
#include "Config/InfiniteCBg.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GameData/StoreKeys.h"
#include "GamePlay/GamePlayBackgrounds.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr float kDeadlyDepth = -150;
constexpr float kDeadlyLeftEdge = -50;
constexpr int kFullEnergy = 100;
constexpr int kPostRushFrames = 80;
constexpr int kClearScreenFrames = 10;
constexpr int kBackgroundCheckFrames = 50;
constexpr float kHudRefreshSeconds = 0.08f;
constexpr int kTopEndlessSpeed = 20;

} // namespace

void GamePlayScene::update(float dt)
{
    // The relive offer is made while the run is held, so its countdown has to come before the
    // pause check.
    countDownPropOffer(dt);
    m_pSkillBtn->m_bRunPaused = m_bPauseRun;
    if (m_bPauseRun)
        return;

    takeOverSavedRun();
    advanceSkill();
    // Starts afresh in each frame from the flight action; advanceRush() then also sets it while
    // rush distance is left.
    m_bIsRush = m_pPlayer->hasAction(ActionTag::RushFlight);
    m_bAttacking = m_pPlayer->m_bAttack;
    m_fAirTime += dt;
    if (!advanceRush())
        return;
    m_pSkillBtn->m_bRunRushing = m_bIsRush;

    if (m_pPlayer->m_fRunDistance > m_nNextFireDistance && !isBonusScene() && !m_bWin && !m_bGameOver)
        addFire();
    if (goalRatio() >= 1) {
        if (isBonusScene())
            return outCoinScene();
        // A goal reached in the air or in mid-swing is won on a later frame, while stampGoal()
        // marks it at once.
        if (!m_bWin && m_pPlayer->isOnGround() && !m_bAttacking)
            win();
        stampGoal();
    }
    // Comes after the goal, since displayRelive() does nothing once m_bWin is set, and before the
    // power gauge, which must see m_bPauseRun to keep a dead runner out of the bonus scene.
    testDeath();
    advancePowerGauge();
    advanceImmunity();

    const bool isPinnedOffScreen = m_pPlayer->x() <= kDeadlyLeftEdge && m_bIsBlocked && m_pPlayer->isOnGround();
    if (!isPinnedOffScreen)
        moveNodeByTime();
    if (m_pPlayer->m_bChangeCoin)
        updateChangeCoin();
    if (PlayerData::getInstance()->m_bIsInfinite && !isBonusScene() && m_nBgCheckFrames >= kBackgroundCheckFrames) {
        updateToCheckChangeBg(dt);
        m_nBgCheckFrames = 0;
    }

    movePlayer();
    tmxCheckAllNode();
    m_pFlyObjMgr->getFlyCoinCollision();
    finishFrame(dt);
}

void GamePlayScene::takeOverSavedRun()
{
    PlayerData& record = *PlayerData::getInstance();
    // A stored distance other than 0 marks a run to take over. saveRunner() stores it in whole
    // units, so 152.7 comes back as 152.
    if (!isBonusScene() && record.m_nDistance != 0) {
        m_pPlayer->m_fRunScore = record.m_fScore;
        m_pPlayer->m_fRunDistance = static_cast<float>(record.m_nDistance);
        m_pPlayer->m_nBlood = record.m_nHp;
        m_fSpeed = record.m_fSpeed;
        record.clearData();
    }
    // The cover hangs on the parent where enterCoinScene() put it, so the flag waits until that
    // run gets a frame.
    if (m_bFromCoinSceneEffect && parent()->childByTag<ColorLayer>(RunTag::BonusCover)) {
        m_bFromCoinSceneEffect = false;
        PreparePopSceneCallback0();
    }
}

void GamePlayScene::advanceSkill()
{
    SkillEffectRush& skill = *m_pSkillBtn;
    if (std::exchange(skill.m_bSkillStart, false))
        return startRush(static_cast<float>(skill.m_nSkillDistance));
    if (!skill.getSkillRushState() || skill.m_bSkillOver)
        return;

    skill.m_fSkillRun += m_fSpeed / kPixelsPerDistance;
    // Leaves exactly 1 of rush distance, which advanceRush() uses up before it ends the rush in
    // the usual way. This test must run before advanceRush() in the frame, or a distance cut to 1
    // elsewhere would already have shrunk and be missed.
    if (skill.m_nSkillDistance < skill.m_fSkillRun || m_fRushDistance == 1) {
        skill.m_fSkillRun = 0;
        skill.m_bSkillOver = true;
        m_fRushDistance = 1;
        m_pPlayer->skillRushEnd();
        skill.addSkillEffectCountTime();
    }
}

/// Returns false when it was the last rush of a dead runner that has just ended.
bool GamePlayScene::advanceRush()
{
    if (m_fRushDistance <= 0)
        return true;
    m_fRushDistance -= m_fSpeed / kPixelsPerDistance;
    m_bIsRush = true;
    if (m_fRushDistance > 0 || !m_pPlayer->m_bRush)
        return true;

    // Until this count has run out, obstacles and deadly objects do no harm and a full gauge does
    // not open the bonus scene.
    m_nPostRushFrames = kPostRushFrames;
    endRush();
    removePropIcon(m_nRushPropIcon);
    if (!m_pPlayer->m_bWaitRelive)
        return true;
    // With the prop flag off, displayRelive() goes to the death board instead of making another
    // offer.
    m_bHasReliveProp = false;
    displayRelive();
    return false;
}

void GamePlayScene::endRush()
{
    m_pPlayer->m_bRush = false;
    m_pPlayer->playJumpAction(m_pPlayer->getRunAction());
    m_pPlayer->removeRush(true);
}

float GamePlayScene::goalRatio() const
{
    // Without a goal value the ratio stays 0 and the goal is never reached. hitEndMarker() sets
    // the target to 1, so that a value of 1 or more is then enough.
    return m_pGoalValue ? *m_pGoalValue / static_cast<float>(m_nGoalTarget) : 0;
}

void GamePlayScene::win()
{
    m_pPlayer->displaySayTips(RoleConfig::GoalSound);
    const int section = m_pMapControl->m_nCurSection;
    // Progress never goes back: finishing section 3 with 3 stored writes 4, while a replay of
    // section 2 leaves that 4 alone.
    if (section + 1 > m_pUserDefault->getInt(StoreKey::TaskIndex, 1) && section < m_pMapControl->m_nGkNum)
        m_pUserDefault->setInt(StoreKey::TaskIndex, section + 1);

    m_bWin = true;
    m_bPauseRun = true;
    // winStep() counts its calls from here: the first, after 0.3 seconds, sends the runner off,
    // and the second, 1.5 seconds later, ends the game.
    m_nWinStep = 0;
    // No frame follows in which the flicker of a hit could wear off.
    m_bHurtImmune = true;
    m_pPlayer->endHurtEffect();
    showEnergy();
    m_pPlayer->m_nBigFrames = 0;
    if (m_pPlayer->m_pPetNode)
        m_pPlayer->m_pPetNode->runAction(moveTo(2, {1000, 500}));
    m_pPlayer->removeRush(false);
    m_pPlayer->protectBroken();
    m_pPlayer->removeMagnet();

    saveRunner();
    PlayerData::getInstance()->m_nMaxHp = m_pPlayer->m_nMaxBlood;
    runAction(
        sequence(delay(0.3f), call(this, &GamePlayScene::winStep), delay(1.5f), call(this, &GamePlayScene::winStep)));
    GameData::getInstance()->setplayDistance(static_cast<int>(m_pPlayer->m_fRunDistance));
    GameData::getInstance()->setplayScore(static_cast<int>(m_pPlayer->m_fRunScore));
}

void GamePlayScene::stampGoal()
{
    if (m_pTaskDone)
        return;
    m_pTaskDone = &addSprite(*m_pTaskBoard, "taskTypeDone.png", m_pRoleName->position());
    m_pTaskDone->setAnchor({0, 1});
    m_pTaskDone->setScale(5);
    m_pTaskDone->runAction(scaleTo(0.3f, 1));
}

void GamePlayScene::testDeath()
{
    if (m_bGameOver)
        return;
    if (m_pPlayer->m_nBlood <= 0) {
        displayRelive();
    } else if (m_pPlayer->y() < kDeadlyDepth || (m_pPlayer->x() <= kDeadlyLeftEdge && !m_bIsRush)) {
        m_pPlayer->displaySayTips(RoleConfig::DeathSound);
        displayRelive();
    }
}

void GamePlayScene::advancePowerGauge()
{
    int& energy = m_pPlayer->m_nEnergy;
    // energy is a reference, so the clamped value is stored: 96 plus the 8 of a Perfect becomes
    // 100, not 104.
    energy = std::clamp(energy, 0, kFullEnergy);
    if (energy == kFullEnergy && !m_bPauseRun && !m_bWin && !m_bIsRush && m_pPlayer->isOnGround() &&
        m_nPostRushFrames == 0) {
        m_pPlayer->m_fVy = 16;
        energy = 0;
        enterCoinScene();
    }
    showEnergy();
}

void GamePlayScene::advanceImmunity()
{
    // The immunity given by win() has to last, so it is not worn off here.
    if (!m_bHurtImmune || m_bWin)
        return;
    m_pPlayer->hurtEffect();
    if (m_pPlayer->m_nHurtFrames >= static_cast<int>(immunityFrames())) {
        m_pPlayer->endHurtEffect();
        m_bHurtImmune = false;
    }
}

void GamePlayScene::finishFrame(float dt)
{
    if (PlayerData::getInstance()->m_bChangeBg)
        chanceBackgroundLayer();
    // The time is added further down, after this test. At 60 frames a second the HUD is refreshed
    // about every fifth frame.
    if (m_fHudTime > kHudRefreshSeconds) {
        m_fHudTime = 0;
        updateWnd();
    }
    if (m_bClearScreen && ++m_nClearScreenFrames >= kClearScreenFrames) {
        m_nClearScreenFrames = 0;
        m_bClearScreen = false;
    }
    if (m_bAttPressed)
        GameData::getInstance()->playSound(m_bAttHit ? "m_ch_die.mp3" : "m_attack.mp3");
    // Cleared after the sound is chosen, which needs the hits of the whole frame.
    m_bAttPressed = m_bAttHit = false;

    m_fHudTime += dt;
    m_fMagnetTick += dt;
    ++m_nBgCheckFrames;
    m_bAttacking = m_pPlayer->m_bAttack = false;
}

void GamePlayScene::updateToCheckChangeBg(float /*dt*/)
{
    if (!checkChangeBg())
        return;
    PlayerData& record = *PlayerData::getInstance();
    // The map takes the present speed and the raised one waits for the next change: with 16
    // stored, the map runs at 16 and 18 is kept.
    m_nMapMoveSpeed = record.m_nInfiniteSpeed;
    if (record.m_nInfiniteSpeed < kTopEndlessSpeed) {
        record.m_nInfiniteSpeed += 2;
        scheduleOnce(&GamePlayScene::StartSpeedUpTipCallback, 0.1f);
    }
    record.m_bChangeBg = true;
}

bool GamePlayScene::checkChangeBg() const
{
    // Although const, a true result uses up the entry, so ask once per change. An entry whose
    // distance is not yet reached stays first in line.
    _tagICBg* change = InfiniteCBg::getInstance()->GetFirstICBg();
    if (!change || change->bUsed || m_pPlayer->m_fRunDistance < change->nDistance)
        return false;
    change->bUsed = true;
    InfiniteCBg::getInstance()->PopICBg();
    return true;
}

void GamePlayScene::chanceBackgroundLayer()
{
    PlayerData::getInstance()->m_bChangeBg = false;
    // The landscape is swapped behind a black curtain: one second to darken, half a second held,
    // one second to clear. The flag is dropped beforehand, or finishFrame() would add a curtain in
    // every frame.
    parent()
        ->addChild(ColorLayer::createCover(kBlack.withAlpha(0)), 0, RunTag::BackgroundSwap)
        ->runAction(sequence(fadeIn(1), call(this, &GamePlayScene::chanceBackgroundLayerCallback), delay(0.5f),
                             fadeOut(1), call(this, &GamePlayScene::chanceBackgroundLayer1Callback)));
}

void GamePlayScene::chanceBackgroundLayerCallback(Node* /*curtain*/)
{
    auto* old = parent()->childByTag<GamePlayBgBase>(RunTag::Background);
    if (!old)
        return;
    old->removeFromParent();
    // Drawing from one kind fewer and stepping over the old one always changes the landscape: with
    // old type 1, a pick of 0 stays 0, while 1 becomes 2 and 2 becomes 3.
    const int pick = randomInt(0, kLandscapeCount - 2);
    parent()
        ->addChild(makeLandscape(pick < old->m_nBgType ? pick : pick + 1, this), RunZ::Landscape)
        ->setCascadeOpacity(true);
}

void GamePlayScene::chanceBackgroundLayer1Callback(Node* curtain)
{
    curtain->removeFromParent();
}

void GamePlayScene::StartSpeedUpTipCallback(float /*dt*/)
{
    // The space belongs to the file's name.
    spriteFrames().addSheet("res/csb/jiasuqianjin .plist");
    Layout& tip = addLoopingEffect(*this, "res/csb/jiasuqianjin.csb", {}, 100);
    tip.setAnchor(kAnchorCenter);
    tip.setTag(RunTag::SpeedUpTip);
    placeSpeedUpTip();
    // The effect loops and would not end by itself.
    scheduleOnce(&GamePlayScene::StartSpeedUpTipEndCallback, 2);
}

void GamePlayScene::placeSpeedUpTip()
{
    if (Node* tip = childByTag(RunTag::SpeedUpTip))
        tip->setPosition({visibleSize().width / 3 + 50, visibleSize().height / 2});
}

void GamePlayScene::StartSpeedUpTipEndCallback(float /*dt*/)
{
    removeChildByTag(RunTag::SpeedUpTip);
}
