#pragma once

#include "GameData/GameData.h"
#include "GameData/Statistics.h"
#include "User/CharAttr.h"

/// What differs between the contest's two tracks: where `CharAttr` keeps each one's data, and how it asks for it.
struct ContestTrack {
    /// The value of the contest screens' `m_nType`.
    int selector;
    int mode;
    int rankButtonEvent;
    /// The statistics events of the three accumulated awards count up from this.
    int firstClaimEvent;

    std::vector<_tagClientWeekRankInfo> CharAttr::*list;
    _tagWeekRankInfo CharAttr::*ownEntry;
    _tagRankAward CharAttr::*awardTable;
    bool CharAttr::*hasList;
    int CharAttr::*secondsLeftAtLogin;
    int CharAttr::*lastWeeksPlace;
    int CharAttr::*placeAwardTaken;
    /// The reply's keys of those two.
    const char* lastWeeksPlaceKey;
    const char* placeAwardTakenKey;
    std::string_view placeAwardPaidKey;
    std::string_view claimsSentKey;

    void (CharAttr::*requestList)(const std::string& userKey);
    void (CharAttr::*requestAccumulatedAward)(const std::string& userKey, int step);
};

inline constexpr ContestTrack kGoldTrack{
    .selector = 0,
    .mode = GameMode::GoldTrack,
    .rankButtonEvent = StatEvent::GoldTrackRankOpened,
    .firstClaimEvent = StatEvent::GoldTrackAward1,
    .list = &CharAttr::m_DistanceRankList,
    .ownEntry = &CharAttr::m_MyDistanceRankInfo,
    .awardTable = &CharAttr::m_DistanceRankAward,
    .hasList = &CharAttr::m_bIsGetDistanceRank,
    .secondsLeftAtLogin = &CharAttr::m_nHjRankLeftTm,
    .lastWeeksPlace = &CharAttr::m_nLastDPlaceId,
    .placeAwardTaken = &CharAttr::m_nDGetAward,
    .lastWeeksPlaceKey = "LastDPlaceId",
    .placeAwardTakenKey = "dgetaward",
    .placeAwardPaidKey = StoreKey::GoldTrackPlaceAwardPaid,
    .claimsSentKey = StoreKey::GoldTrackClaimsSent,
    .requestList = &CharAttr::GetDistanceRank,
    .requestAccumulatedAward = &CharAttr::GetDistanceRankAccAward,
};

inline constexpr ContestTrack kDiamondTrack{
    .selector = 1,
    .mode = GameMode::DiamondTrack,
    .rankButtonEvent = StatEvent::DiamondTrackRankOpened,
    .firstClaimEvent = StatEvent::DiamondTrackAward1,
    .list = &CharAttr::m_ScoreRankList,
    .ownEntry = &CharAttr::m_MyScoreRankInfo,
    .awardTable = &CharAttr::m_ScoreRankAward,
    .hasList = &CharAttr::m_bIsGetScoreRank,
    .secondsLeftAtLogin = &CharAttr::m_nZsRankLeftTm,
    .lastWeeksPlace = &CharAttr::m_nLastSPlaceId,
    .placeAwardTaken = &CharAttr::m_nSGetAward,
    .lastWeeksPlaceKey = "LastSPlaceId",
    .placeAwardTakenKey = "sgetaward",
    .placeAwardPaidKey = StoreKey::DiamondTrackPlaceAwardPaid,
    .claimsSentKey = StoreKey::DiamondTrackClaimsSent,
    .requestList = &CharAttr::GetScoreRank,
    .requestAccumulatedAward = &CharAttr::GetScoreRankAccAward,
};

inline const ContestTrack& contestTrack(int selector)
{
    return selector == kGoldTrack.selector ? kGoldTrack : kDiamondTrack;
}

/// Marks in the save that last week's place award of the track has been paid, until this contest week is over. Goes
/// with the payment, in the same frame: the server hears of it only when every award has been shown, if at all.
void markPlaceAwardPaid(const ContestTrack& track);
bool isPlaceAwardMarkedPaid(const ContestTrack& track);

/// Marks in the save, in the frame in which the claim of accumulated award `step` (from 1) leaves, that the server may
/// give it before the game has paid it. The next reply that shows it given pays it, if nothing has paid it meanwhile.
void markClaimSent(const ContestTrack& track, int step);

/// Gold for entering a track so many times in one week.
struct AccumulatedAward {
    int runs;
    int gold;
    std::uint16_t _tagWeekRankInfo::*flag;

    bool isTaken(const _tagWeekRankInfo& entry) const { return static_cast<std::int16_t>(entry.*flag) > 0; }
    bool isClaimable(const _tagWeekRankInfo& entry) const { return entry._nJoinCount >= runs && !isTaken(entry); }
};

/// The protocol counts these steps from 1.
inline constexpr std::array kAccumulatedAwards{
    AccumulatedAward{4, 1000, &_tagWeekRankInfo::_nAA1},
    AccumulatedAward{8, 2000, &_tagWeekRankInfo::_nAA2},
    AccumulatedAward{12, 3000, &_tagWeekRankInfo::_nAA3},
};
