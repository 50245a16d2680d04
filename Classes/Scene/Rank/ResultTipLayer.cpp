/*
 * Shows the result of a match over the run: both contestants, their scores, the outcome marks and
 * four strips of award and run data. Building the layer fills in the contestants and parks the
 * strips off to the left, and a chain of timers then brings them in. The outcome and the scores
 * are not known to init(), so the layer's user has to pass them in after creating it.
 */
#include "Scene/Rank/ResultTipLayer.h"

#include "GameData/PlayerData.h"
#include "GameData/VersusRooms.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rank/Contestant.h"
#include "Scene/Rank/RankPictures.h"

namespace {

constexpr FigurePoses kOwnPoses{
    {{0.6f, {}}, {0.6f, {}}, {0.6f, {}}, {0.6f, {0, -120}}, {0.6f, {}}, {0.6f, {-20, -60}}}};
constexpr FigurePoses kOpponentPoses{
    {{0.4f, {-10, 0}}, {0.4f, {-10, -10}}, {0.4f, {}}, {0.4f, {-10, -80}}, {0.4f, {-76, -15}}, {0.4f, {-80, -85}}}};

constexpr int kStripCount = 4;
constexpr float kStripAside = 1024;
constexpr float kStripPast = 100;

// Names the message for the award. Any loss, and a win outside the versus modes, gives
// "win_award_0". A win in room 0 gives "win_award_1", or "win_award_1_vip" if the room's present
// award is higher than its basic one. The mode is tested first because the room indexes a table.
std::string awardKey(bool won)
{
    const int mode = GameData::getInstance()->GetCurSelMode();
    if (!won || !GameMode::isVersus(mode))
        return "win_award_0";
    const VersusRoom& room = kVersusRooms[roomOf(mode)];
    return formatText("win_award_%d%s", roomOf(mode) + 1, room.awardNow().amount > room.award.amount ? "_vip" : "");
}

// Only levels from 1 to kTopVipLevel have a message; any other shows "0".
std::string vipBonusText()
{
    const int vip = GameData::getInstance()->getVip();
    return vip >= 1 && vip <= kTopVipLevel ? messageText(formatText("vip_buff%d", vip)) : "0";
}

} // namespace

bool ResultTipLayer::init()
{
    initView();
    return true;
}

void ResultTipLayer::initView()
{
    setName("ResultTipLayer");
    m_pRoot = &addRunWindow(*this, "res/csb/ResultTipLayer.csb", 0);
    onClick(*m_pRoot, "btn_returngame", this, &ResultTipLayer::onReturnGame);
    // Shifted by exactly the distance that StartAction() makes up, so the strips end at their
    // places in the layout. m_pRoot must be set by now, since strip() searches it.
    for (int number = 1; number <= kStripCount; ++number)
        strip(number).setX(strip(number).x() - kStripAside);
    scheduleOnce(&ResultTipLayer::waitAction, 0.5f);

    const bool onLadder = GameData::getInstance()->GetCurSelMode() == GameMode::Ladder;
    const Contestant me = Contestant::player(onLadder);
    addFigure(m_pRoot->child("node_role"), me, kOwnPoses);
    setText(*m_pRoot, "txUserName", me.nickname);
    showLadderLevel(m_pRoot->child<Sprite>("Sprite_33"), me.ladderLevel);

    const Contestant opponent = Contestant::opponent(onLadder);
    addFigure(m_pRoot->child("node_role1"), opponent, kOpponentPoses);
    setText(*m_pRoot, "txUserName_0", opponent.nickname);
    showLadderLevel(m_pRoot->child<Sprite>("Sprite_33_0"), opponent.ladderLevel);
}

void ResultTipLayer::waitAction(float /*dt*/)
{
    // The single half-second wait hands over to a repeating timer, which starts a strip every
    // tenth of a second.
    schedule(&ResultTipLayer::beginAction, 0.1f);
}

void ResultTipLayer::beginAction(float /*dt*/)
{
    // Counts before it compares: ticks 1 to 4 start strips 1 to 4, and the fifth stops the timer.
    // A strip moves for 0.3 seconds, so neighbours overlap.
    if (++m_nStripsStarted > kStripCount)
        return unschedule(&ResultTipLayer::beginAction);
    StartAction(strip(m_nStripsStarted));
}

void ResultTipLayer::StartAction(Node& strip)
{
    // Overshoots and settles: 1124 to the right, then 100 back, makes the 1024 taken off in
    // initView().
    strip.runAction(sequence(moveBy(0.2f, {kStripAside + kStripPast, 0}), moveBy(0.1f, {-kStripPast, 0})));
}

Node& ResultTipLayer::strip(int number)
{
    return m_pRoot->child(formatText("pic_battle_end_bg_%d", number));
}

// Each outcome shows one pair of marks, a success and a fail, and hides the other pair. It also
// fills the strips, which works while they are still off to the side.
void ResultTipLayer::showOutcome(bool won)
{
    for (const char* mark : {"pic_suc_tip_27", "pic_fail_tip_28_0"})
        m_pRoot->child(mark).setVisible(won);
    for (const char* mark : {"pic_fail_tip_28", "pic_suc_tip_27_0"})
        m_pRoot->child(mark).setVisible(!won);
    showAwardInfo(won);
}

void ResultTipLayer::showAwardInfo(bool won)
{
    const PlayerData& record = *PlayerData::getInstance();
    setText(strip(1), "Text_1", messageText(awardKey(won)));
    setText(strip(2), "Text_2", vipBonusText());
    setText(strip(3), "Text_3", std::to_string(record.m_nDistance));
    // The cast drops the fraction, so 1234.9 is shown as 1234.
    setText(strip(4), "Text_4", std::to_string(static_cast<int>(record.m_fScore)));
}

void ResultTipLayer::ShowMyScore(int score)
{
    // Adds a new label at each call and removes none, so a second call would draw over the first
    // score. ShowEmenyScore() works the same way.
    m_pRoot->child("spScore").addChild(createPlaceDigits(score));
}

void ResultTipLayer::ShowEmenyScore(int score)
{
    m_pRoot->child("node_enemyscore").addChild(createPlaceDigits(score))->setScale(0.8f);
}

void ResultTipLayer::onReturnGame(Node*)
{
    playClickSound();
    leaveRun();
}
