#pragma once

/// The numbers by which replies find their handlers.
namespace RequestId {
enum : int {
    PlayTime = 101,
    Register,
    Login,
    ChangeNickName,
    UpdateUserId,
    SubmitScore,
    SubmitDistance,
    ScoreRank,
    DistanceRank,
    ScoreAwardTable,
    DistanceAwardTable,
    LastWeekScore,
    LastWeekDistance,
    MatchLadder,
    SubmitLadder,
    MatchVersus,
    SubmitVersus,
    LadderRank,
    DistanceAccumulatedAward,
    ScoreAccumulatedAward,
    LastWeekPlaces,
    PlaceAwardsTaken,
    RegisterTestPlayer,
    RegisterRankRobot,
    SubmitVip,
    ServerAddress,
};
}

/// What the transport remembers of a request under way. Not to be confused with the account, `_tagUserData`.
struct _tagUserdata {
    int nFlag = 0;
    int nRequestId = 0;
};

/// Hands the transport's replies to the online account.
class GameLogic {
public:
    virtual ~GameLogic() = default;

    /// `data` ends in a zero byte.
    virtual void ParseData(const char* data, int len, _tagUserdata& tag);
};
