/*
 * Takes the game server's replies and keeps the account part of what they bring. ParseData picks a
 * handler by request id. The account comes up as a chain: the address reply triggers the login, a
 * login refused for an unknown user triggers a registration, and a successful registration logs in
 * again. The rest keeps the player's level, name and head in step across the cached records, and
 * lays and lifts the wait overlay.
 */
#include "User/CharAttr.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/Statistics.h"
#include "Network/Protocol/BaseVariable.h"
#include "Network/Reply.h"
#include "Scene/Common/Screen.h"
#include "Scene/Menu/TitleScene.h"
#include "Scene/Rank/netwaitlayer.h"

namespace {

constexpr int kUnknownUserError = 4;
constexpr int kFirstHead = 1;
constexpr int kNameDigits = 4;
constexpr std::array kNamePrefixes{"guest_",  "frend_",   "girl_",     "boy_",   "hi_",    "Dear_",  "Player_",
                                   "Runner_", "Dromvelt", "xiaopang_", "lunovi", "happy_", "today_", "love_"};

// Needs a non-empty list: without elements the upper bound would be -1.
auto anyOf(const auto& choices)
{
    return choices[randomInt(0, static_cast<int>(choices.size()) - 1)];
}

} // namespace

// An id that is not in the table is ignored. The handlers here pass Reply the pointer without the
// length, so the text has to mark its own end.
void CharAttr::ParseData(const char* data, int len, _tagUserdata& tag)
{
    // The two registrations of test players have no handler: nothing that the game keeps comes of them.
    static const std::map<int, void (CharAttr::*)(const char*, int)> handlers{
        {RequestId::PlayTime, &CharAttr::SubmitAgvTmCallback},
        {RequestId::UpdateUserId, &CharAttr::UpdateQobUserIdCallback},
        {RequestId::LastWeekScore, &CharAttr::GetLastWeekScoreAwardCallback},
        {RequestId::LastWeekDistance, &CharAttr::GetLastWeekDistanseAwardCallback},
        {RequestId::PlaceAwardsTaken, &CharAttr::SubmitGetAwardDataCallback},
        {RequestId::Register, &CharAttr::RegistCallback},
        {RequestId::Login, &CharAttr::LoginCallback},
        {RequestId::ChangeNickName, &CharAttr::ChangeNickNameCallback},
        {RequestId::SubmitScore, &CharAttr::SubmitMaxScoreToRankCallback},
        {RequestId::SubmitDistance, &CharAttr::SubmitMaxDistanceToRankCallback},
        {RequestId::ScoreRank, &CharAttr::GetScoreRankCallback},
        {RequestId::DistanceRank, &CharAttr::GetDistanceRankCallback},
        {RequestId::ScoreAwardTable, &CharAttr::GetScoreRankAwardCallback},
        {RequestId::DistanceAwardTable, &CharAttr::GetDistanceRankAwardCallback},
        {RequestId::MatchLadder, &CharAttr::MatchPlayerCallabck},
        {RequestId::SubmitLadder, &CharAttr::SubmitTtDataCallabck},
        {RequestId::MatchVersus, &CharAttr::MatchDuizhanPlayerCallback},
        {RequestId::SubmitVersus, &CharAttr::SubmitDuizhanDataCallabck},
        {RequestId::LadderRank, &CharAttr::GetTiantiRankCallback},
        {RequestId::DistanceAccumulatedAward, &CharAttr::GetDistanceRankAccAwardCallback},
        {RequestId::ScoreAccumulatedAward, &CharAttr::GetScoreRankAccAwardCallback},
        {RequestId::LastWeekPlaces, &CharAttr::GetLastWeekPlaceInfoCallback},
        {RequestId::SubmitVip, &CharAttr::SubmitVipDataCallback},
        {RequestId::ServerAddress, &CharAttr::GetIpCallback},
    };
    if (const auto handler = handlers.find(tag.nRequestId); handler != handlers.end())
        (this->*handler->second)(data, len);
}

void CharAttr::GetIpCallback(const char* data, int)
{
    const Reply reply(data);
    // The text becomes the start of every later address, so it must not bring a path or a user of its own.
    if (!reply.succeeded() || !isHostAndPort(reply.text("ip")))
        return;
    // Stored before the login is sent, because that request's address already starts with it.
    m_szServerAddr = reply.text("ip");
    Login();
}

void CharAttr::LoginCallback(const char* data, int)
{
    const Reply reply(data);
    // A reply without an error code says nothing about the account, so the login state stays as it
    // was.
    if (!reply.error())
        return;
    m_bLogin = reply.succeeded();
    // Stands before the check below because an unknown user is itself a failed login. The chain
    // goes on in RegistCallback.
    if (reply.error() == kUnknownUserError)
        Regist(m_UserData.szUserKey, kFirstHead);
    if (!m_bLogin)
        return;

    reply.readRecord("UserData", m_UserData);
    readLadder(reply);
    reply.readRecord("MyDuizhanData", m_MyDuizhanUserData);
    m_nHjRankLeftTm = reply.number("hjranklt");
    m_nZsRankLeftTm = reply.number("zsranklt");
    // The seconds left that were just read count from this moment: with 600 left at time 1000 the
    // week ends at 1600, the sum that endOfThisWeek makes.
    m_nLoginTm = wallClock().seconds();
}

void CharAttr::RegistCallback(const char* data, int)
{
    const Reply reply(data);
    if (!reply.succeeded())
        return;
    reply.readRecord("UserData", m_UserData);
    // The registration brings only the user record; the ladder, the versus record and the time
    // left in the week come with the login reply.
    Login();
}

// Joins a random prefix and four random digits. With 14 prefixes and ten digits that makes 140,000
// names, so two players can draw the same one.
std::string CharAttr::GenUserName() const
{
    std::string digits;
    for (int i = 0; i < kNameDigits; ++i)
        digits += anyOf(m_szNumPool);
    return anyOf(kNamePrefixes) + digits;
}

void CharAttr::ChangeNickNameCallback(const char* data, int)
{
    if (Reply(data).succeeded())
        Pay_SDK::getInstance()->addStatistics(StatEvent::NicknameChanged);
    // Outside the condition, so that a refused name does not leave the overlay lying over the
    // screen. The cached name is not written here but by setOwnIdentity.
    removeNetWaitLayer();
}

// The server's answers to these carry nothing that the game keeps.

void CharAttr::SubmitAgvTmCallback(const char*, int) {}

void CharAttr::UpdateQobUserIdCallback(const char*, int) {}

void CharAttr::SubmitGetAwardDataCallback(const char*, int) {}

void CharAttr::SubmitVipDataCallback(const char* data, int)
{
    if (Reply(data).succeeded())
        removeNetWaitLayer();
}

// Taking the larger value makes repeated or late calls harmless: a record at 5 stays at 5 when
// given 3, and becomes 7 when given 7.
void CharAttr::ModifyMyTiantiLv(int level)
{
    const auto raise = [level](int& own) { own = std::max(own, level); };
    raise(m_MyScoreRankInfo._nTTlv);
    raise(m_MyDistanceRankInfo._nTTlv);
    raise(m_MyDuizhanUserData.nTTLv);
    raise(m_MyTTUserData.nTiantiLv);
    for (auto* list : {&m_ScoreRankList, &m_DistanceRankList}) {
        // The two week lists hold copies of their own, so the player's row is looked up by user
        // key. A player who is not in a list has no row to raise there.
        const auto own =
            std::ranges::find(*list, m_UserData.szUserKey, [](auto& entry) { return entry.tInfo._szUsename; });
        if (own != list->end())
            raise(own->tInfo._nTTlv);
    }
}

// The same name and head are held in five records, and all five are written together so that no
// screen shows an old pair. The rows of the week lists are left alone.
void CharAttr::setOwnIdentity(const std::string& nickName, int hid)
{
    m_UserData.szNickName = m_MyTTUserData.szNickName = m_MyDuizhanUserData.szNickName = nickName;
    m_MyScoreRankInfo._szNickName = m_MyDistanceRankInfo._szNickName = nickName;
    m_UserData.nHid = m_MyTTUserData.nHid = m_MyDuizhanUserData.nHid = hid;
    m_MyScoreRankInfo.nHid = m_MyDistanceRankInfo.nHid = hid;
}

void CharAttr::addNetWaitLayer()
{
    // Without a running scene there is nothing to cover, and the call does nothing.
    if (Scene* scene = runningScene())
        scene->addChild(netwaitlayer::create(), kTopmostZ);
}

void CharAttr::removeNetWaitLayer()
{
    // Does nothing if no overlay is up, so a reply handler can call it without knowing whether its
    // request laid one.
    if (auto* overlay = findScreen<netwaitlayer>(netwaitlayer::kName))
        overlay->removeFromParent();
}

bool CharAttr::isInMenuScene()
{
    // The title screen being present is what counts as the menu. Handlers ask this when a reply
    // arrives, since the player may have moved on after the request.
    return findScreen(TitleScene::kName) != nullptr;
}
