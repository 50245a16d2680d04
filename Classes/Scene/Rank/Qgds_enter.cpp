/*
 * Shows the weekly contest's two tracks and pays the place awards still owed from last week. Every
 * button has a handler per track that only passes the track on to a shared method, and the track's
 * member pointers select the account's fields and requests. Building the screen notes which tracks
 * owe an award, and a timer then pays them one by one, each behind its own pop-up, before it
 * reports to the account and stops.
 */
#include "Scene/Rank/Qgds_enter.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/GameData.h"
#include "Scene/Common/Screen.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Rank/QgdsRankAwardLayer.h"
#include "Scene/Rank/RankPictures.h"
#include "Scene/Rewards/CommonAwardLayer.h"
#include "User/ContestTrack.h"

namespace {

// An award for a group of places. lastPlace is the group's last place, itself included, and the
// group begins just after the previous entry's, so a table must be sorted by it.
struct PlaceAward {
    int lastPlace;
    std::string_view textKey;
    int gold = 0;
    int diamonds = 0;
};
using PlaceAwards = std::array<PlaceAward, 5>;

constexpr PlaceAwards kGoldTrackAwards{{
    {1, "hj_award_des1", 50000},
    {2, "hj_award_des2", 30000},
    {3, "hj_award_des3", 10000},
    {50, "hj_award_des4", 3000},
    {kLastRankedPlace, "hj_award_des5", 1000},
}};
// The last group is paid in gold on this track too, so its pop-up does not get the diamond
// picture.
constexpr PlaceAwards kDiamondTrackAwards{{
    {1, "zs_award_des1", 0, 1000},
    {2, "zs_award_des2", 0, 500},
    {3, "zs_award_des3", 0, 100},
    {50, "zs_award_des4", 0, 50},
    {kLastRankedPlace, "zs_award_des5", 1000},
}};

constexpr float kAwardInterval = 0.8f;

// A place of 0 owes nothing, nor does one beyond kLastRankedPlace or one whose award is already
// marked as taken.
bool isAwardPending(const ContestTrack& track)
{
    const CharAttr& account = *CharAttr::getInstance();
    const int place = account.*track.lastWeeksPlace;
    return place != 0 && place <= kLastRankedPlace && account.*track.placeAwardTaken <= 0;
}

void payPlaceAward(const ContestTrack& track, const PlaceAwards& awards)
{
    CharAttr& account = *CharAttr::getInstance();
    // Marked before the amounts are looked up, so the award no longer counts as pending when the
    // screen is built again, even if no entry matches below.
    account.*track.placeAwardTaken = 1;
    markPlaceAwardPaid(track);
    const int place = account.*track.lastWeeksPlace;
    // Finds the first group whose last place is not before this one: place 4 skips 1, 2 and 3 and
    // lands on 50, while 201 finds nothing. A place of 0 would land on the first prize, hence the
    // lower limit in the test that follows.
    const auto award = std::ranges::lower_bound(awards, place, {}, &PlaceAward::lastPlace);
    if (place < 1 || award == awards.end())
        return;

    GameData* data = GameData::getInstance();
    data->addGoldBefore(award->gold);
    data->addDiamond(award->diamonds);
    data->UpdateMoney();
    CommonAwardLayer& popUp = *runningScene()->addChild(CommonAwardLayer::create(), kTopmostZ);
    popUp.setAwardDesByKey(award->textKey);
    if (award->diamonds > 0)
        popUp.m_pAwardPic1->setPicture("UI/pic_diamond_18.png");
}

// Puts up the wait layer, then sends the track's own list request. What the list is for has to be
// in m_bShowRankList by then.
void requestWeekList(const ContestTrack& track)
{
    CharAttr& account = *CharAttr::getInstance();
    CharAttr::addNetWaitLayer();
    (account.*track.requestList)(account.m_UserData.szUserKey);
}

} // namespace

bool Qgds_enter::init()
{
    initView();
    m_bHjAwardPending = isAwardPending(kGoldTrack);
    m_bZsAwardPending = isAwardPending(kDiamondTrack);
    if (m_bHjAwardPending || m_bZsAwardPending)
        schedule(&Qgds_enter::PopRankAward, kAwardInterval);
    return true;
}

void Qgds_enter::initView()
{
    setName(kName);
    GameData::getInstance()->SetTitleBgVisible(true);
    setKeypadEnabled(true);

    auto& stage = addLayout(*this, "res/csb/qgds_enter.csb").child("parent_node");
    m_pHjPanel = &stage.child("pic_hj_p_bg");
    onClick(*m_pHjPanel, "btn_huangjin_13", this, &Qgds_enter::onStartHjMatch);
    onClick(*m_pHjPanel, "pic_quanguo_award_10", this, &Qgds_enter::onAwardHj);
    onClick(*m_pHjPanel, "pic_quanguo_paiming_12", this, &Qgds_enter::onRankHj);
    m_pZsPanel = &stage.child("pic_zshj_p_bg");
    onClick(*m_pZsPanel, "btn_zuanshi_14", this, &Qgds_enter::onStartZsMatch);
    onClick(*m_pZsPanel, "pic_quanguo_award_9", this, &Qgds_enter::onAwardZs);
    onClick(*m_pZsPanel, "pic_quanguo_paiming_11", this, &Qgds_enter::onRankZs);
    ShowEnterAction();
}

void Qgds_enter::ShowEnterAction()
{
    slideIn(*m_pHjPanel, 1);
    slideIn(*m_pZsPanel, -1);
}

void Qgds_enter::PopRankAward(float)
{
    // Holds the next award back until the pop-up of the previous one is gone. With both tracks
    // pending, gold is paid first, diamond on a tick after that pop-up closes, and the report goes
    // out once the second has closed too.
    if (findScreen(CommonAwardLayer::kName))
        return;
    // The exchange clears the flag as it reads it, so each track is paid at most once per screen.
    if (std::exchange(m_bHjAwardPending, false)) {
        payPlaceAward(kGoldTrack, kGoldTrackAwards);
    } else if (std::exchange(m_bZsAwardPending, false)) {
        payPlaceAward(kDiamondTrack, kDiamondTrackAwards);
    } else {
        CharAttr* account = CharAttr::getInstance();
        account->SubmitGetAwardData(account->m_UserData.szUserKey);
        unschedule(&Qgds_enter::PopRankAward);
    }
}

void Qgds_enter::onStartHjMatch(Node*)
{
    onStartMatch(kGoldTrack);
}
void Qgds_enter::onStartZsMatch(Node*)
{
    onStartMatch(kDiamondTrack);
}
void Qgds_enter::onAwardHj(Node*)
{
    onAward(kGoldTrack);
}
void Qgds_enter::onAwardZs(Node*)
{
    onAward(kDiamondTrack);
}
void Qgds_enter::onRankHj(Node*)
{
    onRank(kGoldTrack);
}
void Qgds_enter::onRankZs(Node*)
{
    onRank(kDiamondTrack);
}

void Qgds_enter::onStartMatch(const ContestTrack& track)
{
    playClickSound();
    GameData::getInstance()->SetCurSelMode(track.mode);
    StartScene::show();
    // The screen stays in the scene, only hidden, which is why onKeyReleased() tests its
    // visibility.
    setVisible(false);
}

void Qgds_enter::onAward(const ContestTrack& track)
{
    playClickSound();
    m_bShowRankList = false;
    // With a list at hand the pop-up opens at once. Otherwise the flag just set tells the arriving
    // list to lead to the awards and not to the ranking.
    if (CharAttr::getInstance()->*track.hasList)
        QgdsRankAwardLayer::open(track);
    else
        requestWeekList(track);
}

void Qgds_enter::onRank(const ContestTrack& track)
{
    playClickSound();
    m_bShowRankList = true;
    // Asks for the list even if the account has one, so the ranking is not drawn from an old copy.
    requestWeekList(track);
    Pay_SDK::getInstance()->addStatistics(track.rankButtonEvent);
}

void Qgds_enter::onKeyReleased(Key key)
{
    if (key != Key::Back || !isVisible())
        return;
    // This hides the screen itself too, and takes its rank list away. The title menu hears the same key and returns.
    GameData::getInstance()->hideAllWnd();
    // The award pop-up is a child of the running scene and not of this screen, so it has to be
    // removed by name.
    runningScene()->removeChildByName(QgdsRankAwardLayer::kName);
}
