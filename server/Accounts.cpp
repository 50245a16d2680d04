#include "server/Handlers.h"
#include "server/LocalServer.h"

namespace server::accounts {
namespace {

constexpr std::size_t kLongestNickname = 32;
constexpr int kLadderLevelOfTopVip = 3;
/// The database lies beside one save, which has one device. Anyone may sign, since the signing text comes with the
/// game, so without a bound another program could fill the lists with players of its own.
constexpr int kMostDevices = 16;

Json::Value accountRecord(const Call& call, int player)
{
    return call.database.run("SELECT account AS nQobUserId, device AS szUserKey, nickname AS szNickName, "
                             "vip AS nVipLv, 0 AS nOnlineTm, 0 AS nSex, head AS nHid FROM players WHERE id = ?",
                             {player});
}

} // namespace

Json::Value address(const Call&)
{
    Json::Value data;
    data["ip"] = "127.0.0.1:" + std::to_string(kAddressServerPort);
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
    if (call.database.number("SELECT count(*) FROM players WHERE device IS NOT NULL") >= kMostDevices)
        throw Refusal::NotAllowed;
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

Json::Value grantVip(const Call& call)
{
    const int vip = call.number("viplv", 1, kTopVipLevel);
    call.database.run("UPDATE players SET vip = max(vip, ?), level = max(level, ?) WHERE id = ?",
                      {vip, vip == kTopVipLevel ? kLadderLevelOfTopVip : 1, call.player()});
    return {};
}

} // namespace server::accounts
