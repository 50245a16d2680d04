/*
 * Shows the result of a finished run. `initUI` copies the figures from `PlayerData`, works out
 * gold and stars, records the score and pays the gold; `update` then counts the numbers up and,
 * outside endless mode, starts the stars. The first press of the button settles the run by its
 * mode. Ladder and versus matches then stay open until the server's answer reaches
 * `showMatchResult`, while other modes leave at once. `m_bSettled` and `m_bVerdictShown` hold that
 * order together and decide who gets the back key.
 */
#include "Scene/Result/PickOffScene.h"

#include "GameData/Formula.h"
#include "GameData/PlayerData.h"
#include "GameData/StoreKeys.h"
#include "GameData/VersusRooms.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "GamePlay/GamePlayScene.h"
#include "Scene/Common/MenuParts.h"
#include "Scene/Rank/ResultTipLayer.h"
#include "User/CharAttr.h"
#include "utils/NumSprite.h"

namespace {

/// The stars sweep in from 20 times their size. This picture is drawn for that, with a line of the usual width.
constexpr std::string_view kSweepingStar = "menu/result_star_large.png";
constexpr float kSweepFromScale = 2;

const std::string& userKey()
{
    return CharAttr::getInstance()->GetUserData()->szUserKey;
}

} // namespace

// Shared by all floors, so `initUI` has to set them anew; otherwise a floor would begin with the
// steps to which the last one had grown.
int PickOffScene::_sAddCoin = 0;
int PickOffScene::_sAddDistance = 0;
int PickOffScene::_sAddScore = 0;

bool PickOffScene::countUp(Node& holder, int style, int& shown, int target, int& step, int stepGrowth)
{
    if (shown < target) {
        // `exchange` adds the old step and stores the grown one; `min` stops at the target. For
        // target 12, step 5 and growth 1, the number goes 5, 11, 12. A target of 0 has arrived at
        // once.
        shown += std::min(std::exchange(step, step + stepGrowth), target - shown);
        showNumber(holder, shown, style);
    }
    return shown >= target;
}

bool PickOffScene::init()
{
    useMenuResolution();
    setName("PickOffScene");
    m_pBackKey = listenForKeys({.released = [this](Key key) { onKeyReleased(key); }});
    initUI();
    return true;
}

void PickOffScene::initUI()
{
    const PlayerData& record = *PlayerData::getInstance();
    // Copied once, so that the display, the records and the submitted result all use the same
    // figures.
    m_nDistance = record.m_nDistance;
    m_nScore = static_cast<int>(record.m_fScore);
    // The award and the stars must be known before `recordBestScore` and the payment below, which
    // use them.
    m_nAwardGold = goldAward();
    m_nStars = Formula::getInstance()->getAwardStar(record.m_nMaxHp, record.m_nHp);

    m_pRoot = &addLayout(*this, "res/csb/WinFloorLayer.csb", 10);
    onClick(*m_pRoot, "btnGet", this, &PickOffScene::closeUI);
    Node& floor = m_pRoot->child("WinFloor");
    floor.child("inf_title").setVisible(record.m_bIsInfinite);
    floor.child("winTitle").setVisible(!record.m_bIsInfinite);
    for (int number = 1; Node * &star : m_pStar) {
        Sprite& sprite = m_pRoot->child<Sprite>(formatText("Sprite_s%d", number++));
        sprite.setEnlargedPicture(kSweepingStar, kSweepFromScale);
        // So large at first that it would be cut at the design area's edge in a tall or wide window.
        sprite.setShownPastDesignArea(true);
        // Hidden until `ShowStarCallback`; in endless mode they stay hidden.
        sprite.setVisible(false);
        star = &sprite;
    }
    showRole();
    recordBestScore();
    // Paid with the best score and the stars, so that whatever ends the game from here on leaves the floor's gold.
    GameData::getInstance()->addGold(m_nAwardGold);

    m_pTextAward = &floor.child("text_award");
    m_pTextDistance = &floor.child("text_distance");
    m_pTextCurScore = &floor.child("text_curscore");
    m_nShowGold = m_nShowDistance = m_nShowScore = 0;
    _sAddCoin = _sAddDistance = 5;
    _sAddScore = 100;
    showNumber(*m_pTextAward, 0, NumStyle::White);
    showNumber(*m_pTextDistance, 0, NumStyle::White);
    showNumber(*m_pTextCurScore, 0, NumStyle::LargeGold);
    scheduleUpdate();

    SelectionBonus::current().show(*addBonusLabel(m_pRoot->child("infoBox/score_text"), {}),
                                   *addBonusLabel(m_pRoot->child("infoBox/coin_text"), {10, 0}));
    addClouds(*this, 1000);
}

void PickOffScene::showRole()
{
    // Roles 3 and 5 get an offset of their own, all others stand at the holder's origin.
    const int role = RoleConfig::getStoredRole();
    Node& holder = m_pRoot->child("node_role");
    // The tall figure has its origin higher up than the others; the fox girl's, drawn for the pre-run screen's lower
    // place, would leave her floating above the pedestal.
    const Vec2 place = role == 3 ? Vec2{-20, -100} : role == 5 ? Vec2{-60, -60} : Vec2{};
    addRoleFigure(holder, role, place, 1);
    addLoopingEffect(holder, "res/csb/huanbandongz.csb", {0, 100}).setScale(0.85f);
}

int PickOffScene::goldAward()
{
    const PlayerData& record = *PlayerData::getInstance();
    GameData& progress = *GameData::getInstance();
    Formula& formula = *Formula::getInstance();
    const int score = static_cast<int>(record.m_fScore);
    const int kills = record.GetCurKillEmenyCount();
    const int coins = record.GetCurTouchCoinCount();
    float award = record.m_bIsInfinite ? formula.getScoreByInfinite(score, record.m_nDistance, kills, coins)
                                       : formula.getScoreByLv(progress.GetAwardCoinCache(), progress.GetSelSpeedCache(),
                                                              score, record.m_nDistance, kills, coins);
    // The run's bonus rates are applied while the run still exists. Without one, the plain award
    // counts.
    if (const GamePlayScene* run = GamePlayScene::current())
        award = formula.getCoin(award, run->rideRates().fScoreRate, run->petRates().fScoreRate,
                                run->roleRates().fScoreRate, 0, progress.getVipBuff(), run->companionRates().fCoinRate);
    // Converting a float beyond the range of `int` is undefined, so the award is capped at
    // 1,000,000,000, well below the limit of 2,147,483,647.
    return static_cast<int>(std::min(award, 1e9f));
}

void PickOffScene::recordBestScore()
{
    GameData& progress = *GameData::getInstance();
    const bool isEndless = PlayerData::getInstance()->m_bIsInfinite;
    const int level = progress.GetLvIdCache();
    // Has to be read before the new score is stored, or the score would be compared with itself
    // and never count as a best.
    const int bestBefore = isEndless ? progress.getInfiniteMaxScore() : progress.getHisLvScore(level);
    if (isEndless) {
        progress.setInfiniteMaxScore(m_nScore);
    } else {
        progress.setLvStar(level, m_nStars);
        progress.setHisLvScore(level, m_nScore);
    }

    m_pTextHistoryMaxScore = &m_pRoot->child("WinFloor/text_historymaxscore");
    // Endless mode reads the best again after storing; a level shows the one from before this run.
    showNumber(*m_pTextHistoryMaxScore, isEndless ? progress.getInfiniteMaxScore() : bestBefore, NumStyle::White);
    m_pTextHistoryMaxScore->setScale(0.8f);
    Node& mark = m_pRoot->child("WinFloor/best");
    // Equalling the old best is not a new one: 800 after 800 leaves the mark hidden.
    mark.setVisible(bestBefore < m_nScore);
    mark.setScale(3);
    mark.runAction(sequence(scaleTo(0.3f, 1), scaleTo(0.1f, 1.2f), scaleTo(0.05f, 1)));
}

void PickOffScene::onEnter()
{
    Layer::onEnter();
    scheduleOnce("fanfare", 0.3f, [](float) { GameData::getInstance()->playSound("e_successful.mp3"); });
}

void PickOffScene::update(float /*dt*/)
{
    // The three results are taken separately because `&&` skips what follows a false operand, and
    // the later counters would stand still until the earlier ones had arrived.
    const bool goldArrived = countUp(*m_pTextAward, NumStyle::White, m_nShowGold, m_nAwardGold, _sAddCoin, 1);
    const bool distanceArrived =
        countUp(*m_pTextDistance, NumStyle::White, m_nShowDistance, m_nDistance, _sAddDistance, 1);
    const bool scoreArrived = countUp(*m_pTextCurScore, NumStyle::LargeGold, m_nShowScore, m_nScore, _sAddScore, 10);
    // The flag is set just when all three have arrived. It lets the stars be scheduled once,
    // although `update` goes on running.
    if (goldArrived && distanceArrived && scoreArrived && !std::exchange(m_bCountOver, true) &&
        !PlayerData::getInstance()->m_bIsInfinite)
        scheduleOnce(&PickOffScene::ShowStarCallback, 0.3f);
}

void PickOffScene::ShowStarCallback(float /*dt*/)
{
    // `m_nStars` must not exceed the three entries of `m_pStar`.
    for (int index = 0; index < m_nStars; ++index) {
        Node& star = *m_pStar[index];
        star.setScale(20);
        star.setOpacity(0);
        star.setVisible(true);
        // Stars start 0.3 seconds apart, at 0, 0.3 and 0.6. Each shrinks from 20 to 0.7 while
        // fading in, and its sound plays on landing.
        star.runAction(sequence(delay(0.3f * index), together(scaleTo(0.15f, 0.7f), fadeIn(0.15f)),
                                call([] { GameData::getInstance()->playSound("m_get_star.mp3"); })));
    }
}

bool PickOffScene::isMatch()
{
    const int mode = GameData::getInstance()->GetCurSelMode();
    return mode == GameMode::Ladder || GameMode::isVersus(mode);
}

void PickOffScene::closeUI(Node* /*sender*/)
{
    // The first press settles, which includes submitting a match. Later presses go to
    // `submitMatch` alone, so that a versus award is not granted twice.
    if (!std::exchange(m_bSettled, true))
        settle();
    else if (isMatch())
        submitMatch();
    // A match waits for its verdict, whose button leaves. Until it comes, each press sends the result again.
    if (isMatch()) {
        claimBackKey();
        return;
    }
    playClickSound();
    leaveRun();
}

void PickOffScene::onKeyReleased(Key key)
{
    // Leaves just while a match waits for its answer; before the button is pressed and after the
    // verdict, the floor ignores the key.
    if (key == Key::Back && isWaitingForVerdict())
        leaveRun();
}

bool PickOffScene::isWaitingForVerdict() const
{
    return m_bSettled && !m_bVerdictShown && isMatch();
}

void PickOffScene::claimBackKey()
{
    // While the floor has it, the run's own back key, which offers to quit the game, hears nothing.
    m_pBackKey->keys.swallows = isWaitingForVerdict();
}

void PickOffScene::settle()
{
    // Modes without a branch here submit nothing.
    const int mode = GameData::getInstance()->GetCurSelMode();
    if (mode == GameMode::GoldTrack)
        OverHjMode();
    else if (mode == GameMode::DiamondTrack)
        OverZsMode();
    else if (mode == GameMode::Ladder)
        OverTianTi();
    else if (GameMode::isVersus(mode)) {
        // Indexed by `roomOf`, so the order must be that of `kVersusRooms`. `at` throws on a room
        // outside the four instead of calling through a bad pointer.
        constexpr std::array rooms{&PickOffScene::OverDuizhan1, &PickOffScene::OverDuizhan2,
                                   &PickOffScene::OverDuizhan3, &PickOffScene::OverDuizhan4};
        (this->*rooms.at(roomOf(mode)))();
    }
}

void PickOffScene::OverHjMode()
{
    CharAttr::getInstance()->SubmitMaxDistanceToRank(userKey(), m_nScore);
}

void PickOffScene::OverZsMode()
{
    CharAttr::getInstance()->SubmitMaxScoreToRank(userKey(), m_nScore);
}

void PickOffScene::OverTianTi()
{
    submitMatch();
}

void PickOffScene::OverDuizhan(int room)
{
    // Granted before the server answers, on the strength of the opponent's score already held by
    // the account.
    if (!hasLostVersus())
        kVersusRooms[room].awardNow().grant();
    submitMatch();
}

bool PickOffScene::hasLostVersus() const
{
    // A tie is not a loss: 500 against 500 grants the award, in line with the `>=` in
    // `showMatchResult`.
    return CharAttr::getInstance()->m_EnemyDuizhanUserData.nMaxScore > m_nScore;
}

void PickOffScene::submitMatch()
{
    CharAttr& account = *CharAttr::getInstance();
    // The overlay goes up before the request, so it is already there when the answer comes.
    CharAttr::addNetWaitLayer();
    // The last argument of both calls tells whether the player lost.
    if (GameData::getInstance()->GetCurSelMode() == GameMode::Ladder)
        account.SubmitTtData(userKey(), m_nScore, account.m_EnemyTTUserData.nTTMaxScore > m_nScore);
    else
        account.SubmitDuizhanData(userKey(), m_nScore, hasLostVersus());
}

void PickOffScene::SubmitTtDataCallback()
{
    showMatchResult(CharAttr::getInstance()->m_EnemyTTUserData.nTTMaxScore);
}

void PickOffScene::SubmitDuizhanDataCallback()
{
    showMatchResult(CharAttr::getInstance()->m_EnemyDuizhanUserData.nMaxScore);
}

void PickOffScene::showMatchResult(int opponentScore)
{
    // A late verdict of an earlier match is not this floor's, and a result sent twice may be answered twice.
    if (!m_bSettled || std::exchange(m_bVerdictShown, true))
        return;
    // With the verdict flag now set, this gives the back key up again.
    claimBackKey();
    ResultTipLayer& verdict = *runningScene()->addChild(ResultTipLayer::create(), kTopmostZ);
    if (m_nScore >= opponentScore)
        verdict.MySuccessful();
    else
        verdict.MyFail();
    verdict.ShowMyScore(m_nScore);
    verdict.ShowEmenyScore(opponentScore);
}
