// The replies of the ladder and the versus rooms.

#include "User/CharAttr.h"

#include "GamePlay/GamePlayMenuLayer.h"
#include "GamePlay/RunTags.h"
#include "Network/Protocol/BaseVariable.h"
#include "Network/Protocol/MD5.h"
#include "Network/Reply.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rank/MatchPlayerLayer.h"
#include "Scene/Rank/TiantiRank.h"
#include "Scene/Result/PickOffScene.h"

namespace {

/// Null unless a run has just ended.
PickOffScene* resultFloor()
{
    // The scene is tested before its child is looked up, because there may be no running scene
    // when a reply arrives. Callers test the result for null and then leave the screen alone.
    auto* overlay = runningScene() ? runningScene()->childByTag<GamePlayMenuLayer>(RunTag::Overlay) : nullptr;
    return overlay ? overlay->m_pPickOffScene : nullptr;
}

/// The opponent's best score decides the match, so a record without a proper one is no opponent at all, and an
/// earlier opponent must not stand in for it.
template <class Record>
bool readOpponent(const Reply& reply, const char* scoreKey, Record& opponent)
{
    const Json::Value& records = reply.records("UserData");
    // The empty test has to come first: with no records, size() - 1 would wrap round to a huge
    // index. Only the last record's score is checked.
    if (records.empty() || !exactIntOf(records[records.size() - 1], scoreKey))
        return false;
    // Reached only after the check, so on false the opponent keeps its old values and the callers
    // must stop there.
    reply.readRecord("UserData", opponent);
    return true;
}

} // namespace

// One reply fills both the list and the player's own entry. Each list element wraps its record,
// hence the pointer to tUserData.
void CharAttr::readLadder(const Reply& reply)
{
    reply.readList("TiantiRankData", m_TiantiRankList, &_tagCTTUserData::tUserData);
    reply.readRecord("MyTiantiRankData", m_MyTTUserData);
}

// The ladder is stored wherever the player is, but the ranking opens only over the menu, so a late
// reply does not interrupt a run.
void CharAttr::GetTiantiRankCallback(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded())
        return;
    readLadder(reply);
    if (!isInMenuScene())
        return;
    removeNetWaitLayer();
    TiantiRank::show();
}

// The opponent is stored before the matching screen is told. If that screen has been closed
// meanwhile, the data stays and nobody is told.
void CharAttr::MatchPlayerCallabck(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded() || !readOpponent(reply, "nTTMaxScore", m_EnemyTTUserData))
        return;
    if (auto* matching = findScreen<MatchPlayerLayer>(MatchPlayerLayer::kName))
        matching->FinishTiantiMatchCallback();
}

// Works like MatchPlayerCallabck(), but the versus record must carry nMaxScore, and it fills a
// separate opponent.
void CharAttr::MatchDuizhanPlayerCallback(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded() || !readOpponent(reply, "nMaxScore", m_EnemyDuizhanUserData))
        return;
    if (auto* matching = findScreen<MatchPlayerLayer>(MatchPlayerLayer::kName))
        matching->FinishDuizhanMatchCallback();
}

void CharAttr::SubmitTtDataCallabck(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded())
        return;
    reply.readRecord("UserData", m_MyTTUserData);
    m_bTTUp = reply.number("up") != 0;
    m_bTTRet = reply.number("ret") != 0;
    // The signed text is built from the two flags, not from the received numbers, with up before
    // ret and the signing text last. On a mismatch the result floor is not told.
    if (reply.text("enc") != MD5(ConvertToStr(m_bTTUp) + ConvertToStr(m_bTTRet) + signingText()).toString())
        return;
    if (PickOffScene* floor = resultFloor())
        floor->SubmitTtDataCallback();
}

void CharAttr::SubmitDuizhanDataCallabck(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded())
        return;
    reply.readRecord("UserData", m_MyDuizhanUserData);
    if (PickOffScene* floor = resultFloor())
        floor->SubmitDuizhanDataCallback();
}
