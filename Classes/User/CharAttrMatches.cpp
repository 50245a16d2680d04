// The replies of the ladder and the versus rooms.

#include "User/CharAttr.h"

#include "Network/Protocol/BaseVariable.h"
#include "Network/Protocol/MD5.h"
#include "Network/Reply.h"
#include "Scene/Common/Screen.h"

void CharAttr::readLadder(const Reply& reply)
{
    reply.readList("TiantiRankData", m_TiantiRankList, &_tagCTTUserData::tUserData);
    reply.readRecord("MyTiantiRankData", m_MyTTUserData);
}

void CharAttr::GetTiantiRankCallback(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded())
        return;
    readLadder(reply);
    if (!isInMenuScene())
        return;
    removeNetWaitLayer();
    // PENDING: TiantiRank (make and hold it if GameData has none, add it to the scene if absent, show the bar,
    // updateMyInfo, show, startAllActions)
}

void CharAttr::MatchPlayerCallabck(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded())
        return;
    reply.readRecord("UserData", m_EnemyTTUserData);
    // PENDING: MatchPlayerLayer::FinishTiantiMatchCallback on the screen "MatchPlayerLayer"
}

void CharAttr::MatchDuizhanPlayerCallback(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded())
        return;
    reply.readRecord("UserData", m_EnemyDuizhanUserData);
    // PENDING: MatchPlayerLayer::FinishDuizhanMatchCallback on the screen "MatchPlayerLayer"
}

void CharAttr::SubmitTtDataCallabck(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded())
        return;
    reply.readRecord("UserData", m_MyTTUserData);
    m_bTTUp = reply.number("up") != 0;
    m_bTTRet = reply.number("ret") != 0;
    if (reply.text("enc") != MD5(ConvertToStr(m_bTTUp) + ConvertToStr(m_bTTRet) + signingText()).toString())
        return;
    // PENDING: PickOffScene::SubmitTtDataCallback on the result floor of the GamePlayMenuLayer (tag 4), if both exist
}

void CharAttr::SubmitDuizhanDataCallabck(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded())
        return;
    reply.readRecord("UserData", m_MyDuizhanUserData);
    // PENDING: PickOffScene::SubmitDuizhanDataCallback on the result floor of the GamePlayMenuLayer (tag 4), if both
    // exist
}
