#include "server/Handlers.h"

namespace server::accounts {
namespace {

constexpr std::size_t kLongestNickname = 32;
constexpr int kLadderLevelOfTopVip = 3;

Json::Value accountRecord(const Call& call, int player)
{
    return call.database.run("SELECT account AS nQobUserId, device AS szUserKey, nickname AS szNickName, "
                             "vip AS nVipLv, 0 AS nOnlineTm, 0 AS nSex, head AS nHid FROM players WHERE id = ?",
                             {player});
}

int addRival(const Call& call, const std::string& vipKey)
{
    return call.database.number("INSERT INTO players (nickname, head, level, vip) VALUES (?, ?, ?, ?) RETURNING id",
                                {call.text("nickName", kLongestNickname), call.number("hid", 1, kHeads),
                                 call.number("ttlv", 1, kTopLadderLevel), call.number(vipKey, 0, kTopVipLevel)});
}

} // namespace

Json::Value address(const Call& call)
{
    Json::Value data;
    data["ip"] = "127.0.0.1:" + std::to_string(call.port);
    return data;
}

Json::Value notePlayTime(const Call& call)
{
    // The request names no player, so there is nothing to keep.
    call.number("tm");
    return {};
}

Json::Value enrol(const Call& call)
{
    const int player = call.database.number(
        "INSERT INTO players (device, nickname, head) VALUES (?, ?, ?) ON CONFLICT DO NOTHING RETURNING id",
        {call.device("parm1"), call.text("nickName", kLongestNickname), call.number("hid", 1, kHeads)});
    if (player == 0)
        throw Refusal::NotAllowed;
    Json::Value data;
    data["UserData"] = accountRecord(call, player);
    return data;
}

Json::Value login(const Call& call)
{
    const int player = call.player();
    Json::Value data = matches::ladder(call);
    data["UserData"] = accountRecord(call, player);
    data["MyDuizhanData"] = matches::versusRecord(call, player);
    data["hjranklt"] = data["zsranklt"] = contest::secondsLeftInWeek(call.now);
    return data;
}

Json::Value rename(const Call& call)
{
    call.database.run("UPDATE players SET nickname = ?, head = ? WHERE id = ?",
                      {call.text("nickname", kLongestNickname), call.number("hid", 1, kHeads), call.player()});
    return {};
}

Json::Value linkAccount(const Call& call)
{
    constexpr std::size_t longestAccount = 128;
    call.database.run("UPDATE players SET account = ? WHERE id = ?",
                      {call.text("qobuserid", longestAccount), call.player()});
    return {};
}

Json::Value grantVip(const Call& call)
{
    const int vip = call.number("viplv", 1, kTopVipLevel);
    call.database.run("UPDATE players SET vip = max(vip, ?), level = max(level, ?) WHERE id = ?",
                      {vip, vip == kTopVipLevel ? kLadderLevelOfTopVip : 1, call.player()});
    return {};
}

Json::Value addMatchRival(const Call& call)
{
    // The win rate comes in hundredths of a percent, and is kept as the wins of a hundred matches.
    const int wins = call.number("ttstrate", 0, 10000) / 100;
    call.database.run("UPDATE players SET ladder_best = ?, versus_best = ?, wins = ?, losses = ? WHERE id = ?",
                      {call.number("ttscore"), call.number("duizhanscore"), wins, 100 - wins, addRival(call, "viplv")});
    return {};
}

Json::Value addContestRival(const Call& call)
{
    const int rival = addRival(call, "vipLv");
    contest::recordRun(call, rival, contest::Track::Diamond, call.number("maxScore"));
    contest::recordRun(call, rival, contest::Track::Gold, call.number("maxScore1"));
    return {};
}

} // namespace server::accounts
