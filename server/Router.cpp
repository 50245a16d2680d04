/*
 * Turns one request path into one JSON text. The path is split into a route name and pairs of keys
 * and values, the values that the route lists are checked against the signature, and only then
 * does the handler run, inside a transaction. A step that refuses throws a Refusal, whose number
 * becomes the reply's ErrorId; a success has 0.
 */
#include "server/Router.h"

#include "server/Handlers.h"

#include <json/writer.h>
#include <openssl/crypto.h>

#include <functional>
#include <iostream>
#include <vector>

namespace server {
namespace {

constexpr std::string_view kRoot = "/KWZRP/index.php/Game/";

// A few requests are signed with their number in the game's catalogue after the signing text.
constexpr std::string_view kGoldAwardNumber = "119";
constexpr std::string_view kDiamondAwardNumber = "120";
constexpr std::string_view kVipNumber = "125";

using Handler = std::function<Json::Value(const Call&)>;
using contest::Track;

// The suffix is a view, so it must point at text that outlives the routes, as the constants above
// do.
struct Route {
    Handler handler;
    /// The keys whose values the signature covers, in order. A request without any is not signed.
    std::vector<std::string> signedKeys = {};
    /// What follows the signing text.
    std::string_view signedSuffix = {};
};

// Fixes the track in a handler, so that the same contest function can serve a gold route and a
// diamond one.
Handler on(Track track, Json::Value (*handler)(const Call&, Track))
{
    return [=](const Call& call) { return handler(call, track); };
}

/// Only what the game sends: the rivals are the server's own, and each player's record is changed by that player alone.
const std::map<std::string, Route> kRoutes{
    {"ZelqRank/getaddr1", {accounts::address}},
    {"ZelqRank/updatestm", {accounts::notePlayTime, {"tm"}}},
    {"ZelqRank/regist", {accounts::enrol, {"parm1", "nickName", "hid"}}},
    {"ZelqRank/login", {accounts::login, {"username"}}},
    {"ZelqRank/changenickname", {accounts::rename, {"username", "nickname"}}},
    {"ZelqRank/submitvipdata", {accounts::grantVip, {"username", "viplv"}, kVipNumber}},

    {"ZelqRank/updatemaxscorerank", {on(Track::Diamond, contest::submit), {"username", "score"}}},
    {"ZelqRank/updatemaxdistancerank", {on(Track::Gold, contest::submit), {"username", "score"}}},
    {"ZelqRank/getscorerank", {on(Track::Diamond, contest::ranks), {"myusername"}}},
    {"ZelqRank/getdistancerank", {on(Track::Gold, contest::ranks), {"myusername"}}},
    {"ZelqRank/getdistancerankaccaward",
     {on(Track::Gold, contest::claimAccumulatedAward), {"username", "type"}, kGoldAwardNumber}},
    {"ZelqRank/getscorerankaccaward",
     {on(Track::Diamond, contest::claimAccumulatedAward), {"username", "type"}, kDiamondAwardNumber}},
    {"ZelqRank/getlastweekmyawardinfo", {contest::lastWeek, {"username"}}},
    {"ZelqRank/getLastrankaward", {contest::takePlaceAwards, {"username"}}},

    {"ZelqTianti/gettiantirank", {matches::ladder, {"username"}}},
    {"ZelqTianti/matchPlayer", {matches::matchLadder, {"username"}}},
    {"ZelqTianti/submitttdata", {matches::submitLadder, {"username", "score", "isSuccess"}}},
    {"ZelqDuizhan/matchduizhanplayer", {matches::matchVersus, {"username", "type"}}},
    {"ZelqDuizhan/submitduizhandata", {matches::submitVersus, {"username", "score", "succ"}}},
};

// Empty segments are kept: "a//b" gives three, and an empty path gives one. The result therefore
// has at least one segment.
std::vector<std::string> segmentsOf(std::string_view path)
{
    std::vector<std::string> segments(1);
    for (const char c : path) {
        if (c == '/')
            segments.emplace_back();
        else
            segments.back() += c;
    }
    return segments;
}

/// Finds the route, and puts the path's keys and values into the call.
const Route& readPath(Call& call, std::string_view path)
{
    if (!path.starts_with(kRoot))
        throw Refusal::BadRequest;
    const auto segments = segmentsOf(path.substr(kRoot.size()));
    // The name takes two segments and each pair two more, so an odd count is malformed. As
    // segmentsOf returns at least one, an even count also guarantees the two that make the name
    // below.
    if (segments.size() % 2 != 0)
        throw Refusal::BadRequest;
    for (std::size_t i = 2; i < segments.size(); i += 2) {
        // A key that is already there is refused, rather than letting one of the values win.
        if (!call.values.emplace(segments[i], segments[i + 1]).second)
            throw Refusal::BadRequest;
    }
    const auto route = kRoutes.find(segments[0] + "/" + segments[1]);
    if (route == kRoutes.end())
        throw Refusal::BadRequest;
    return route->second;
}

void checkSignature(const Call& call, const Route& route)
{
    if (route.signedKeys.empty())
        return;
    std::string values;
    // The values are joined in the order of the list with nothing between: username 7, score 120
    // and isSuccess 0 make 71200.
    for (const std::string& key : route.signedKeys)
        values += call.raw(key);
    const std::string expected = call.signature(values, route.signedSuffix);
    const std::string& given = call.raw("enc");
    // The lengths must agree first, because CRYPTO_memcmp reads the same number of bytes from
    // both. Its time does not depend on where they differ.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0)
        throw Refusal::BadSignature;
}

std::string writeReply(int error, const Json::Value& data)
{
    Json::Value reply;
    reply["ErrorId"] = error;
    // A refusal passes null, which still goes out as an empty object.
    reply["Data"] = data.isNull() ? Json::Value(Json::objectValue) : data;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";

    // The game cuts a reply at "<div", which a nickname could hold.
    std::string text;
    // In JSON this character can occur only inside a string, where the escape reads back as the
    // same character.
    for (const char c : Json::writeString(writer, reply)) {
        if (c == '<')
            text += "\\u003c";
        else
            text += c;
    }
    return text;
}

} // namespace

std::string answer(Call call, std::string_view path)
{
    try {
        const Route& route = readPath(call, path);
        checkSignature(call, route);
        // Begun after the signature check, so a badly signed request opens no transaction. A
        // handler that throws skips the commit.
        Transaction transaction(call.database);
        const Json::Value data = route.handler(call);
        transaction.commit();
        return writeReply(0, data);
    } catch (const Refusal refusal) {
        return writeReply(static_cast<int>(refusal), {});
    } catch (const std::exception& failure) {
        std::cerr << "Local server: " << failure.what() << '\n';
        return writeReply(static_cast<int>(Refusal::ServerFailure), {});
    }
}

} // namespace server
