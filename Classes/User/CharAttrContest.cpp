// The replies of the weekly contest.

#include "User/CharAttr.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/GameData.h"
#include "Network/Reply.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rank/QgdsRankAwardLayer.h"
#include "Scene/Rank/QgdsRankPageViewNode.h"
#include "Scene/Rank/Qgds_enter.h"
#include "Scene/Rank/ScoreRankLayer.h"
#include "User/ContestTrack.h"

#include <charconv>
#include <climits>

namespace {

constexpr std::int64_t kWeekSeconds = 7 * 24 * 60 * 60;
/// A Monday at midnight, for a week whose end the server has not told.
constexpr std::int64_t kFirstMonday = 4 * 24 * 60 * 60;

/// In seconds since the epoch.
std::int64_t endOfThisWeek(const ContestTrack& track)
{
    const CharAttr& account = *CharAttr::getInstance();
    const std::int64_t now = wallClock().seconds();
    std::int64_t end = account.m_nLoginTm > 0 ? account.m_nLoginTm + account.*track.secondsLeftAtLogin : kFirstMonday;
    if (end <= now)
        end += ((now - end) / kWeekSeconds + 1) * kWeekSeconds;
    return end;
}

/// A place and its flag decide a payment, so a track whose pair is not there as numbers keeps what it had.
void readLastWeek(CharAttr& account, const ContestTrack& track, const Reply& reply)
{
    const std::optional<int> place = reply.exactNumber(track.lastWeeksPlaceKey);
    const std::optional<int> taken = reply.exactNumber(track.placeAwardTakenKey);
    if (!place || !taken)
        return;
    account.*track.lastWeeksPlace = *place;
    // A second, late reply may have been written before the server heard that an award was paid, and the server may
    // never have heard of it at all.
    int& flag = account.*track.placeAwardTaken;
    flag = std::max({flag, *taken, isPlaceAwardMarkedPaid(track) ? 1 : 0});
}

int claimsSent(const ContestTrack& track)
{
    return store().getInt(track.claimsSentKey);
}

int claimBit(int step)
{
    return 1 << (step - 1);
}

/// Goes with the clearing of its mark, in the same frame, so that no later reply pays it again.
void payAccumulatedAward(const ContestTrack& track, int step)
{
    const AccumulatedAward& award = kAccumulatedAwards[step - 1];
    CharAttr::getInstance()->*track.ownEntry.*award.flag = 1;
    store().setInt(track.claimsSentKey, claimsSent(track) & ~claimBit(step));
    GameData::getInstance()->addGoldBefore(award.gold);
    GameData::getInstance()->UpdateMoney();
    Pay_SDK::getInstance()->addStatistics(track.firstClaimEvent + step - 1);
}

/// A claim that the server took while the game was not there to pay it.
void payClaimsGivenMeanwhile(const ContestTrack& track, bool mayShow)
{
    const _tagWeekRankInfo& entry = CharAttr::getInstance()->*track.ownEntry;
    for (int step = 1; step <= std::ssize(kAccumulatedAwards); ++step) {
        const AccumulatedAward& award = kAccumulatedAwards[step - 1];
        if (!(claimsSent(track) & claimBit(step)) || !award.isTaken(entry))
            continue;
        payAccumulatedAward(track, step);
        if (mayShow)
            QgdsRankPageViewNode::showGrant(award);
    }
}

void countRun(const Reply& reply, _tagWeekRankInfo& entry)
{
    if (reply.succeeded() && entry._nJoinCount < INT_MAX)
        ++entry._nJoinCount;
}

} // namespace

void CharAttr::SubmitMaxScoreToRankCallback(const char* data, int)
{
    countRun(Reply(data), m_MyScoreRankInfo);
}

void CharAttr::SubmitMaxDistanceToRankCallback(const char* data, int)
{
    countRun(Reply(data), m_MyDistanceRankInfo);
}

void CharAttr::GetScoreRankCallback(const char* data, int)
{
    onWeekList(kDiamondTrack, Reply(data));
}

void CharAttr::GetDistanceRankCallback(const char* data, int)
{
    onWeekList(kGoldTrack, Reply(data));
}

void CharAttr::onWeekList(const ContestTrack& track, const Reply& reply)
{
    removeNetWaitLayer();
    if (!reply.succeeded())
        return;
    reply.readList("RankData", this->*track.list, &_tagClientWeekRankInfo::tInfo);
    reply.readRecord("MyRankData", this->*track.ownEntry);
    reply.readRecord("RankAward", this->*track.awardTable);
    this->*track.hasList = true;
    payClaimsGivenMeanwhile(track, isInMenuScene());

    auto* entry = findScreen<Qgds_enter>(Qgds_enter::kName);
    if (!entry)
        return;
    if (entry->m_bShowRankList) {
        ScoreRankLayer::m_nType = track.selector;
        entry->addChild(ScoreRankLayer::create(), kPopUpZ);
    } else {
        QgdsRankAwardLayer::open(track);
    }
}

void CharAttr::GetScoreRankAwardCallback(const char* data, int)
{
    removeNetWaitLayer();
    if (const Reply reply(data); reply.succeeded()) {
        reply.readRecord("UserData", m_ScoreRankAward);
        QgdsRankAwardLayer::open(kDiamondTrack);
    }
}

void CharAttr::GetDistanceRankAwardCallback(const char* data, int)
{
    removeNetWaitLayer();
    if (const Reply reply(data); reply.succeeded())
        reply.readRecord("UserData", m_DistanceRankAward);
}

// Last week's own entry of a track, which the game takes from the list of last week's places instead.

void CharAttr::GetLastWeekScoreAwardCallback(const char*, int) {}

void CharAttr::GetLastWeekDistanseAwardCallback(const char*, int) {}

void CharAttr::GetDistanceRankAccAwardCallback(const char* data, int)
{
    onAccumulatedAward(kGoldTrack, Reply(data));
}

void CharAttr::GetScoreRankAccAwardCallback(const char* data, int)
{
    onAccumulatedAward(kDiamondTrack, Reply(data));
}

void CharAttr::onAccumulatedAward(const ContestTrack& track, const Reply& reply)
{
    removeNetWaitLayer();
    const int step = reply.exactNumber("Type").value_or(0);
    if (!reply.succeeded() || step < 1 || step > std::ssize(kAccumulatedAwards))
        return;
    const AccumulatedAward& award = kAccumulatedAwards[step - 1];
    _tagWeekRankInfo& entry = this->*track.ownEntry;
    if (award.isTaken(entry))
        return;

    // Paid here, because replies can outlive the page that asked.
    payAccumulatedAward(track, step);
    constexpr std::array kGrants{&QgdsRankPageViewNode::onGetClick1Callback, &QgdsRankPageViewNode::onGetClick2Callback,
                                 &QgdsRankPageViewNode::onGetClick3Callback};
    if (m_pRankPageViewNode)
        (m_pRankPageViewNode->*kGrants[step - 1])();
}

void markClaimSent(const ContestTrack& track, int step)
{
    store().setInt(track.claimsSentKey, claimsSent(track) | claimBit(step));
    // The stand-in may give the award before this frame is over, so the mark cannot wait for the frame's end.
    store().commit();
}

void markPlaceAwardPaid(const ContestTrack& track)
{
    store().setString(track.placeAwardPaidKey, std::to_string(endOfThisWeek(track)));
}

bool isPlaceAwardMarkedPaid(const ContestTrack& track)
{
    const std::string mark = store().getString(track.placeAwardPaidKey);
    std::int64_t end = 0;
    std::from_chars(mark.data(), mark.data() + mark.size(), end);
    // A mark further ahead than a week was made on a clock that has since been set back.
    const std::int64_t left = end - wallClock().seconds();
    return left > 0 && left <= kWeekSeconds;
}

void CharAttr::GetLastWeekPlaceInfoCallback(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded())
        return;
    m_nLastSRankS = reply.number("LastSRankS");
    m_nLastDRankS = reply.number("LastDRankS");
    readLastWeek(*this, kDiamondTrack, reply);
    readLastWeek(*this, kGoldTrack, reply);
    m_bIsGetLastWeekPlaceInfo = true;
    if (!isInMenuScene())
        return;

    removeNetWaitLayer();
    GameData::getInstance()->hideAllWnd();
    if (auto* entry = findScreen<Qgds_enter>(Qgds_enter::kName)) {
        entry->setVisible(true);
        GameData::getInstance()->SetTitleBgVisible(true);
    } else {
        runningScene()->addChild(Qgds_enter::create());
    }
}
