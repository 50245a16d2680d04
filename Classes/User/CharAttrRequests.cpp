// The request catalogue. Paths and keys are spelled as the server expects them, slips included.

#include "User/CharAttr.h"

#include "Bridge/Pay_SDK.h"
#include "Network/Protocol/BaseVariable.h"
#include "User/Request.h"

// Worked out again for each request, so a changed m_szServerAddr counts from the next request on.
std::string CharAttr::GetURL() const
{
    return applicationUrl(m_szServerAddr);
}

void CharAttr::GetIp()
{
    // This is the free function and not the member, whose result depends on m_szServerAddr.
    Request(RequestId::ServerAddress, ::GetURL(), "/Game/ZelqRank/getaddr1").sendUnsigned();
}

// Names no player: the signature covers only the seconds and the signing text.
void CharAttr::SubmitAgvTm(int secondsPlayed)
{
    Request(RequestId::PlayTime, GetURL(), "/Game/ZelqRank/updatestm").with("tm", secondsPlayed).send();
}

// The first argument is ignored, as in the other methods that leave it unnamed, because
// withPlayer() reads the device identifier itself. The signed text is that identifier, the
// generated name and hid, in this order.
void CharAttr::Regist(const std::string&, int hid)
{
    Request(RequestId::Register, GetURL(), "/Game/ZelqRank/regist")
        .withPlayer("parm1")
        .with("nickName", GenUserName())
        .with("hid", hid)
        .send();
}

void CharAttr::Login()
{
    // Kept for the user data; withPlayer() asks Pay_SDK again and does not read szUserKey.
    m_UserData.szUserKey = Pay_SDK::getInstance()->getDeviceId();
    Request(RequestId::Login, GetURL(), "/Game/ZelqRank/login").withPlayer().send();
}

// The name goes into the path as it stands, so a slash in it would split the segment, and it must
// arrive encoded. hid is sent too, but the signed text holds only the identifier and the name.
void CharAttr::ChangeNickName(const std::string& nickName, int hid)
{
    Request(RequestId::ChangeNickName, GetURL(), "/Game/ZelqRank/changenickname")
        .withPlayer()
        .with("nickname", nickName)
        .withUnsigned("hid", hid)
        .send();
}

void CharAttr::SubmitMaxScoreToRank(const std::string&, int score)
{
    Request(RequestId::SubmitScore, GetURL(), "/Game/ZelqRank/updatemaxscorerank")
        .withPlayer()
        .with("score", score)
        .send();
}

// The value travels under "score" here too; the path and the request number tell it from
// SubmitMaxScoreToRank().
void CharAttr::SubmitMaxDistanceToRank(const std::string&, int value)
{
    Request(RequestId::SubmitDistance, GetURL(), "/Game/ZelqRank/updatemaxdistancerank")
        .withPlayer()
        .with("score", value)
        .send();
}

// Called through kDiamondTrack.requestList, so its parameters must stay the same as those of
// GetDistanceRank(), though the argument is unused.
void CharAttr::GetScoreRank(const std::string&)
{
    Request(RequestId::ScoreRank, GetURL(), "/Game/ZelqRank/getscorerank").withPlayer("myusername").send();
}

void CharAttr::GetDistanceRank(const std::string&)
{
    Request(RequestId::DistanceRank, GetURL(), "/Game/ZelqRank/getdistancerank").withPlayer("myusername").send();
}

// With the player as the only value, the signed text is the identifier followed by the signing
// text.
void CharAttr::MatchPlayer(const std::string&)
{
    Request(RequestId::MatchLadder, GetURL(), "/Game/ZelqTianti/matchPlayer").withPlayer().send();
}

void CharAttr::SubmitTtData(const std::string&, int score, int lost)
{
    Request(RequestId::SubmitLadder, GetURL(), "/Game/ZelqTianti/submitttdata")
        .withPlayer()
        .with("score", score)
        .with("isSuccess", lost)
        .send();
}

// The room goes out as "type", so room 2 adds "/type/2" to the address and "2" to the signed text.
void CharAttr::MatchDuizhanPlayer(const std::string&, int room)
{
    Request(RequestId::MatchVersus, GetURL(), "/Game/ZelqDuizhan/matchduizhanplayer")
        .withPlayer()
        .with("type", room)
        .send();
}

void CharAttr::SubmitDuizhanData(const std::string&, int score, int lost)
{
    Request(RequestId::SubmitVersus, GetURL(), "/Game/ZelqDuizhan/submitduizhandata")
        .withPlayer()
        .with("score", score)
        .with("succ", lost)
        .send();
}

void CharAttr::GetTiantiRank(const std::string&)
{
    Request(RequestId::LadderRank, GetURL(), "/Game/ZelqTianti/gettiantirank").withPlayer().send();
}

// The step counts from 1, as in kAccumulatedAwards: step 2 asks for the award for 8 runs. The
// signed text is the identifier, the step, the signing text and the request number.
void CharAttr::GetDistanceRankAccAward(const std::string&, int step)
{
    // The wait layer goes up before the request leaves, so it is there by the time a reply can
    // arrive.
    addNetWaitLayer();
    Request(RequestId::DistanceAccumulatedAward, GetURL(), "/Game/ZelqRank/getdistancerankaccaward")
        .withPlayer()
        .with("type", step)
        .sendSignedWithId();
}

// The diamond track's counterpart of GetDistanceRankAccAward(), with the same values in the same
// order; the two are interchangeable through ContestTrack::requestAccumulatedAward.
void CharAttr::GetScoreRankAccAward(const std::string&, int step)
{
    addNetWaitLayer();
    Request(RequestId::ScoreAccumulatedAward, GetURL(), "/Game/ZelqRank/getscorerankaccaward")
        .withPlayer()
        .with("type", step)
        .sendSignedWithId();
}

void CharAttr::GetLastWeekPlaceInfo(const std::string&)
{
    Request(RequestId::LastWeekPlaces, GetURL(), "/Game/ZelqRank/getlastweekmyawardinfo").withPlayer().send();
}

void CharAttr::SubmitGetAwardData(const std::string&)
{
    Request(RequestId::PlaceAwardsTaken, GetURL(), "/Game/ZelqRank/getLastrankaward").withPlayer().send();
}

// Signed like the accumulated awards, with the request number at the end of the signed text. Plain
// send() would leave the number out and give another signature.
void CharAttr::SubmitVipData(const std::string&, int level)
{
    Request(RequestId::SubmitVip, GetURL(), "/Game/ZelqRank/submitvipdata")
        .withPlayer()
        .with("viplv", level)
        .sendSignedWithId();
}

// No screen sends the rest.

void CharAttr::UpdateQobUserId(const std::string&, const std::string& accountId)
{
    Request(RequestId::UpdateUserId, GetURL(), "/Game/ZelqRank/updateqobuserid")
        .withPlayer()
        .with("qobuserid", accountId)
        .send();
}

void CharAttr::GetScoreRankAward(const std::string&)
{
    Request(RequestId::ScoreAwardTable, GetURL(), "/Game/ZelqRank/getscorerankaward").withPlayer().send();
}

void CharAttr::GetDistanceRankAward(const std::string&)
{
    Request(RequestId::DistanceAwardTable, GetURL(), "/Game/ZelqRank/getdiatancerankaward").withPlayer().send();
}

void CharAttr::GetLastWeekScoreAward(const std::string&)
{
    Request(RequestId::LastWeekScore, GetURL(), "/Game/ZelqRank/getmyscorerank").withPlayer().send();
}

void CharAttr::GetLastWeekDistanseAward(const std::string&)
{
    Request(RequestId::LastWeekDistance, GetURL(), "/Game/ZelqRank/getmydiatancerank").withPlayer().send();
}

// Goes out without "enc", so the values that with() gathers for signing are not used, and the
// order of the calls settles only the order of the path segments.
void CharAttr::RegistTest(const std::string& nickName, int hid, int ladderScore, int versusScore, int ladderLevel,
                          int winRate, int vipLevel)
{
    Request(RequestId::RegisterTestPlayer, GetURL(), "/Game/ZelqRank/registtest")
        .withPlayer("parm1")
        .with("nickName", nickName)
        .with("hid", hid)
        .with("ttscore", ladderScore)
        .with("duizhanscore", versusScore)
        .with("ttlv", ladderLevel)
        .with("ttstrate", winRate)
        .with("viplv", vipLevel)
        .sendUnsigned();
}

// The keys are not those of RegistTest(): the VIP level is "vipLv" here and "viplv" there, and the
// second score goes out as "maxScore1".
void CharAttr::RegistRankRobot(const std::string& nickName, int hid, int maxScore, int secondMaxScore, int ladderLevel,
                               int vipLevel)
{
    Request(RequestId::RegisterRankRobot, GetURL(), "/Game/ZelqRank/registRanktest")
        .withPlayer("parm1")
        .with("nickName", nickName)
        .with("hid", hid)
        .with("maxScore", maxScore)
        .with("maxScore1", secondMaxScore)
        .with("ttlv", ladderLevel)
        .with("vipLv", vipLevel)
        .sendUnsigned();
}
