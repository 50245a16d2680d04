#pragma once

// What the game server sends. A field's JSON key is its name. `FromJson` assigns every field: one that is missing or
// of the wrong type reads as 0 or empty.

#include <cstdint>
#include <string>

namespace Json {
class Value;
}

/// The player's account.
struct _tagUserData {
    std::string nQobUserId;
    std::string szUserKey;
    std::string szNickName;
    int nVipLv = 0;
    int nOnlineTm = 0;
    int nSex = 0;
    /// The head picture, 1 to 6.
    int nHid = 1;

    void FromJson(const Json::Value& object);
    void ToJson(Json::Value& object) const;
};

/// One player's week on a contest track.
struct _tagWeekRankInfo {
    std::string _szNickName;
    std::string _szUsename;
    int _nSex = 0;
    int nHid = 0;
    int _nTTlv = 0;
    int _nWeek = 0;
    int _nMaxScore = 0;
    int _nJoinCount = 0;
    std::uint16_t _nGetAward = 0;
    int _nVlv = 0;
    /// Whether each of the three accumulated awards has been taken.
    std::uint16_t _nAA1 = 0;
    std::uint16_t _nAA2 = 0;
    std::uint16_t _nAA3 = 0;

    void FromJson(const Json::Value& object);
    void ToJson(Json::Value& object) const;
};

struct _tagClientWeekRankInfo {
    int nPlace = 0;
    _tagWeekRankInfo tInfo;
};

/// A contest track's award table.
struct _tagRankAward {
    int nPlace1 = 0;
    int nPlace2 = 0;
    int nPlace3 = 0;
    int nPlace0_50 = 0;
    int nPlace50_200 = 0;
    int nEnterPrice = 0;
    int nRepeat1 = 0;
    int nRepeat2 = 0;
    int nRepeat3 = 0;
    int nRepeat1Award = 0;
    int nRepeat2Award = 0;
    int nRepeat3Award = 0;

    void FromJson(const Json::Value& object);
    void ToJson(Json::Value& object) const;
};

/// A ladder player.
struct _tagTTUserData {
    std::string szUserKey;
    std::string szNickName;
    int nSex = 0;
    int nHid = 1;
    int nSuccessCount = 0;
    int nFailCount = 0;
    int nTiantiLv = 0;
    /// The score to beat when this player is the opponent.
    int nTTMaxScore = 0;
    /// The win rate in hundredths of a percent.
    int fSrate = 0;
    /// The current winning and losing streaks.
    int nCurS = 0;
    int nCurF = 0;

    void FromJson(const Json::Value& object);
    void ToJson(Json::Value& object) const;
};

struct _tagCTTUserData {
    int nPlace = 0;
    _tagTTUserData tUserData;
};

/// A versus player.
struct _tagDuizhanUserData {
    std::string szUserKey;
    std::string szNickName;
    int nSex = 0;
    int nVip = 0;
    /// The score to beat when this player is the opponent.
    int nMaxScore = 0;
    int nSCount = 0;
    int nHid = 1;
    int nTTLv = 0;

    void FromJson(const Json::Value& object);
    void ToJson(Json::Value& object) const;
};
