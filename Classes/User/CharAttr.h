#pragma once

#include "Network/GameLogic.h"
#include "Network/OnlineRecords.h"
#include "Prelude.h"
#include "utils/Singleton.h"

class QgdsRankPageViewNode;
class Reply;
struct ContestTrack;

/// The player's account on the game server, and all that the game knows of that server. A screen calls a request and
/// is told, or reads the members, when the reply has come. Nothing is retried, and a failure is silent.
///
/// The server knows the player by the device identifier, so the requests ignore the `userKey` that they are given.
class CharAttr : public CSingleton<CharAttr> {
public:
    _tagUserData* GetUserData() { return &m_UserData; }
    _tagTTUserData* GetMyTTUserData() { return &m_MyTTUserData; }
    void SetIsGetDistanceRank(bool arrived) { m_bIsGetDistanceRank = arrived; }
    bool GetIsGetDistanceRank() const { return m_bIsGetDistanceRank; }
    void SetIsGetScoreRank(bool arrived) { m_bIsGetScoreRank = arrived; }
    bool GetIsGetScoreRank() const { return m_bIsGetScoreRank; }
    /// Raises, never lowers, the ladder level in the player's cached records.
    void ModifyMyTiantiLv(int level);
    /// Writes a new nickname and head into the player's cached records.
    void setOwnIdentity(const std::string& nickName, int hid);

    static void addNetWaitLayer();
    static void removeNetWaitLayer();

    std::string GetURL() const;
    void ParseData(const char* data, int len, _tagUserdata& tag);

    // The account. `GetIp` starts the chain: address, login, and registration if the device is new.

    void GetIp();
    void Login();
    void Regist(const std::string& userKey, int hid);
    std::string GenUserName() const;
    /// The nickname is already URL-encoded.
    void ChangeNickName(const std::string& nickName, int hid);
    void SubmitVipData(const std::string& userKey, int level);
    void SubmitAgvTm(int secondsPlayed);

    // The contest. "Distance" is the gold track and "score" the diamond track.

    void SubmitMaxScoreToRank(const std::string& userKey, int score);
    void SubmitMaxDistanceToRank(const std::string& userKey, int value);
    void GetScoreRank(const std::string& userKey);
    void GetDistanceRank(const std::string& userKey);
    /// These two lay the wait overlay themselves.
    void GetDistanceRankAccAward(const std::string& userKey, int step);
    void GetScoreRankAccAward(const std::string& userKey, int step);
    void GetLastWeekPlaceInfo(const std::string& userKey);
    void SubmitGetAwardData(const std::string& userKey);

    // Ladder and versus. Whatever its name on the wire says, the flag is 1 for a lost match.

    void GetTiantiRank(const std::string& userKey);
    void MatchPlayer(const std::string& userKey);
    void SubmitTtData(const std::string& userKey, int score, int lost);
    void MatchDuizhanPlayer(const std::string& userKey, int room);
    void SubmitDuizhanData(const std::string& userKey, int score, int lost);

    // Requests that no screen sends.

    void UpdateQobUserId(const std::string& userKey, const std::string& accountId);
    void GetScoreRankAward(const std::string& userKey);
    void GetDistanceRankAward(const std::string& userKey);
    void GetLastWeekScoreAward(const std::string& userKey);
    void GetLastWeekDistanseAward(const std::string& userKey);
    void RegistTest(const std::string& nickName, int hid, int ladderScore, int versusScore, int ladderLevel,
                    int winRate, int vipLevel);
    void RegistRankRobot(const std::string& nickName, int hid, int maxScore, int secondMaxScore, int ladderLevel,
                         int vipLevel);

    _tagUserData m_UserData;
    std::string m_szNumPool = "1234567890";
    /// Host and port; empty until the address server has answered.
    std::string m_szServerAddr;
    /// Seconds that were left of each track's week at `m_nLoginTm`.
    int m_nHjRankLeftTm = 0;
    int m_nZsRankLeftTm = 0;
    std::int64_t m_nLoginTm = 0;
    /// Last week's best value, place and award-taken flag: S on the diamond track, D on the gold track.
    int m_nLastSRankS = 0;
    int m_nLastSPlaceId = 0;
    int m_nSGetAward = 0;
    int m_nLastDRankS = 0;
    int m_nLastDPlaceId = 0;
    int m_nDGetAward = 0;
    std::vector<_tagClientWeekRankInfo> m_ScoreRankList;
    _tagWeekRankInfo m_MyScoreRankInfo;
    std::vector<_tagClientWeekRankInfo> m_DistanceRankList;
    _tagWeekRankInfo m_MyDistanceRankInfo;
    _tagRankAward m_DistanceRankAward;
    _tagRankAward m_ScoreRankAward;
    std::vector<_tagCTTUserData> m_TiantiRankList;
    _tagTTUserData m_MyTTUserData;
    _tagTTUserData m_EnemyTTUserData;
    _tagDuizhanUserData m_EnemyDuizhanUserData;
    _tagDuizhanUserData m_MyDuizhanUserData;
    bool m_bTTUp = false;
    bool m_bTTRet = false;
    bool m_bLogin = false;
    bool m_bIsGetDistanceRank = false;
    bool m_bIsGetScoreRank = false;
    bool m_bIsGetLastWeekPlaceInfo = false;
    /// The page that last claimed an accumulated award. It clears this when it leaves the stage.
    QgdsRankPageViewNode* m_pRankPageViewNode = nullptr;

private:
    /// A late reply must not put a menu into a run.
    static bool isInMenuScene();

    void GetIpCallback(const char* data, int len);
    void LoginCallback(const char* data, int len);
    void RegistCallback(const char* data, int len);
    void SubmitAgvTmCallback(const char* data, int len);
    void ChangeNickNameCallback(const char* data, int len);
    void UpdateQobUserIdCallback(const char* data, int len);
    void SubmitVipDataCallback(const char* data, int len);

    void SubmitMaxScoreToRankCallback(const char* data, int len);
    void SubmitMaxDistanceToRankCallback(const char* data, int len);
    void GetScoreRankCallback(const char* data, int len);
    void GetDistanceRankCallback(const char* data, int len);
    void GetScoreRankAwardCallback(const char* data, int len);
    void GetDistanceRankAwardCallback(const char* data, int len);
    void GetLastWeekScoreAwardCallback(const char* data, int len);
    void GetLastWeekDistanseAwardCallback(const char* data, int len);
    void GetDistanceRankAccAwardCallback(const char* data, int len);
    void GetScoreRankAccAwardCallback(const char* data, int len);
    void GetLastWeekPlaceInfoCallback(const char* data, int len);
    void SubmitGetAwardDataCallback(const char* data, int len);
    void onWeekList(const ContestTrack& track, const Reply& reply);
    void onAccumulatedAward(const ContestTrack& track, const Reply& reply);

    void GetTiantiRankCallback(const char* data, int len);
    void MatchPlayerCallabck(const char* data, int len);
    void SubmitTtDataCallabck(const char* data, int len);
    void MatchDuizhanPlayerCallback(const char* data, int len);
    void SubmitDuizhanDataCallabck(const char* data, int len);
    void readLadder(const Reply& reply);
};
