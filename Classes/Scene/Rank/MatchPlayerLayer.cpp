/*
 * Searches for an opponent, then either presents them and starts the run or gives the entry back
 * and returns to the start screen. StartMatch waits, WaitCallback sends the request and starts the
 * time limit, and a reply comes in through one of the two Finish callbacks to reveal. The
 * scheduled giveUp doubles as the sign that a search is open: reveal does nothing without it and
 * cancels it on success.
 */
#include "Scene/Rank/MatchPlayerLayer.h"

#include "GameData/VersusRooms.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rank/Contestant.h"
#include "Scene/Rank/RankPictures.h"
#include "User/CharAttr.h"
#include "utils/OrbitActions.h"

namespace {

constexpr FigurePoses kOwnPoses{
    {{0.6f, {}}, {0.6f, {}}, {0.6f, {}}, {0.68f, {0, -140}}, {0.72f, {-120, 0}}, {0.9f, {-110, -60}}}};
constexpr FigurePoses kOpponentPoses{
    {{0.6f, {}}, {0.6f, {}}, {0.6f, {}}, {0.68f, {0, -140}}, {0.72f, {-80, -10}}, {0.9f, {-100, -80}}}};

constexpr float kSecondsBeforeRequest = 2;
constexpr float kSecondsForReply = 10;
constexpr float kSecondsBeforeRun = 1;

// Overshoots by 100 and swings back, a net move of -1024. That cancels the 1024 by which initView
// shifts the opponent's nodes, so the two numbers must change together.
Action sweepIn()
{
    return sequence(moveBy(0.3f, {-1124, 0}), moveBy(0.1f, {100, 0}));
}

} // namespace

void MatchEntry::take() const
{
    price.pay();
    GameData::getInstance()->addLife(-lives);
    if (room)
        setPlaysLeftInRoom(*room, playsLeftInRoom(*room) - 1);
}

// Mirrors take step by step. Whatever one of them changes, the other must reverse.
void MatchEntry::giveBack() const
{
    price.grant();
    GameData::getInstance()->addLife(lives);
    if (room)
        setPlaysLeftInRoom(*room, playsLeftInRoom(*room) + 1);
}

bool MatchPlayerLayer::init()
{
    initView();
    return true;
}

void MatchPlayerLayer::initView()
{
    setName(kName);
    swallowTouches(*this);
    m_pStage = &addLoopingEffect(*this, "res/csb/MatchEnemyLayer.csb").child("bg_node");
    for (const char* name : {"node_emeny1", "right_node"})
        m_pStage->child(name).setX(m_pStage->child(name).x() + 1024);

    // The mode is read while the layer is built, so it must be set before create is called.
    const Contestant me = Contestant::player(GameData::getInstance()->GetCurSelMode() == GameMode::Ladder);
    setText(*m_pStage, "left_node/Text_5", std::to_string(me.bestScore));
    setText(*m_pStage, "left_node/tx_myname", me.nickname);
    showLadderLevel(m_pStage->child<Sprite>("left_node/sp_my_tt_lv"), me.ladderLevel);
    addFigure(m_pStage->child("node_my_role"), me, kOwnPoses);

    m_pStage->child("pic_bg_eff_light_82_6").runAction(forever(rotateBy(15, 360)));
    Node& lens = m_pStage->child("pic_match_find_45_1");
    lens.runAction(forever(LRTuoyuanBy::create(1, {.center = lens.position(), .semiMajor = 30, .focal = 5})));
}

void MatchPlayerLayer::StartMatch(const MatchEntry& entry)
{
    // Just remembers the entry for giveUp. Nothing is taken here, so the caller must have done
    // that already.
    m_entry = entry;
    scheduleOnce(&MatchPlayerLayer::WaitCallback, kSecondsBeforeRequest);
}

void MatchPlayerLayer::WaitCallback(float)
{
    // Scheduled before the request goes out, because reveal ignores a reply while no limit is
    // running. With the wait before it, a search without a reply ends about 12 seconds after
    // StartMatch.
    scheduleOnce(&MatchPlayerLayer::giveUp, kSecondsForReply);
    CharAttr& account = *CharAttr::getInstance();
    const int mode = GameData::getInstance()->GetCurSelMode();
    if (mode == GameMode::Ladder)
        account.MatchPlayer(account.m_UserData.szUserKey);
    else if (GameMode::isVersus(mode))
        account.MatchDuizhanPlayer(account.m_UserData.szUserKey, roomOf(mode) + 1);
}

void MatchPlayerLayer::giveUp(float)
{
    // A reply that comes later finds the search over, so the entry comes back once.
    std::exchange(m_entry, {}).giveBack();
    director().replaceScene(GameLoading::preLoadScene(LoadMode::StartScreen));
}

void MatchPlayerLayer::FinishTiantiMatchCallback()
{
    ShowFinshTTMatchEffect();
}

void MatchPlayerLayer::FinishDuizhanMatchCallback()
{
    ShowFinshDuizhanMatchEffect();
}

void MatchPlayerLayer::ShowFinshTTMatchEffect()
{
    reveal(true);
}

void MatchPlayerLayer::ShowFinshDuizhanMatchEffect()
{
    reveal(false);
}

void MatchPlayerLayer::reveal(bool onLadder)
{
    // The reply to a search that was given up can arrive during the next one, which may be in the other mode: the
    // run would then be measured against an opponent whom no reply of its own has brought.
    if (!isScheduled(&MatchPlayerLayer::giveUp) ||
        onLadder != (GameData::getInstance()->GetCurSelMode() == GameMode::Ladder))
        return;
    const Contestant opponent = Contestant::opponent(onLadder);
    // From here on the entry is spent, and a second reply is ignored.
    unschedule(&MatchPlayerLayer::giveUp);

    Node& panel = m_pStage->child("right_node");
    setText(panel, "Text_5_0", std::to_string(opponent.bestScore));
    setText(panel, "tx_enemyname", opponent.nickname);
    showLadderLevel(panel.child<Sprite>("sp_enemy_tt_lv"), opponent.ladderLevel);
    panel.runAction(sweepIn());

    Node& figure = m_pStage->child("node_emeny1");
    addFigure(figure, opponent, kOpponentPoses);
    // The figure and the panel are separate nodes given the same movement, so they arrive
    // together. The figure's sequence also leads on to the run, which loads about 1.4 seconds
    // after the reply: 0.4 of movement and 1 of pause.
    figure.runAction(sequence(sweepIn(), call(this, &MatchPlayerLayer::FinishShowFinshMatchEffect)));

    for (const char* name : {"pic_match_des_56_5", "pic_match_find_45_1"})
        m_pStage->child(name).setVisible(false);
}

void MatchPlayerLayer::FinishShowFinshMatchEffect()
{
    scheduleOnce(&MatchPlayerLayer::OnRemoveMatchLayer, kSecondsBeforeRun);
}

void MatchPlayerLayer::OnRemoveMatchLayer(float)
{
    director().replaceScene(GameLoading::scene());
}
