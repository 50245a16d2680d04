/*
 * Checks the layers between the game and its server, from the inside out: digest, URL encoding,
 * address check, reply parsing and finally the transport itself. The first tests call plain
 * functions and classes without a running game. The transport tests send real requests to a
 * scripted local server, and the fixture itself is the receiver that collects what comes back.
 */
#include "Network/NetWork.h"
#include "Network/OnlineRecords.h"
#include "Network/Protocol/BaseVariable.h"
#include "Network/Protocol/MD5.h"
#include "Network/Reply.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedServer.h"

#include <sstream>

namespace {

// MD5 pads with one byte and an eight-byte length. 55 bytes just fill a 64-byte block (55 + 1 +
// 8), 56 need a second one, and 64 leave the padding a block of its own.
TEST(OnlineProtocol, DigestsAgreeWithMd5sumAroundTheEndOfABlock)
{
    const std::pair<int, const char*> cases[]{
        {0, "d41d8cd98f00b204e9800998ecf8427e"},    {55, "30abf1207e5a04797210e373fb6172f4"},
        {56, "5cafc859052b4ab6cfd36829c3f5433f"},   {64, "231d36e96e93f3d5b002c95012ec74c4"},
        {3000, "2caae13428c1703934a3c3fd974c9b71"},
    };
    for (const auto& [length, digest] : cases) {
        // A byte above 127 also shows up code that widens a signed char without masking it.
        const std::string text(length, '\xe9');
        EXPECT_EQ(MD5(text).toString(), digest) << length;

        MD5 inPieces(text.substr(0, length / 2));
        // Asking for the digest halfway must not disturb the running state: the rest is added from
        // a stream afterwards, and the result has to equal that of the whole text.
        inPieces.digest();
        std::istringstream rest(text.substr(length / 2));
        inPieces.update(rest);
        EXPECT_EQ(inPieces.toString(), digest) << length;
    }
}

TEST(OnlineProtocol, AnyTextSurvivesAPathSegment)
{
    // A space becomes "+", so a real plus has to be written as %2B or it would come back as a
    // space.
    EXPECT_EQ(UrlEncode("aZ9-_.~ +/跑"), "aZ9-_.~+%2B%2F%E8%B7%91");
    // Both cases of hex digits are read, and an escape cut short, "%2", is kept as it stands.
    EXPECT_EQ(UrlDecode("%2b%2B+%2"), "++ %2");
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    EXPECT_EQ(UrlDecode(UrlEncode(everyByte)), everyByte);
}

// A port runs from 1 to 65535, and an IPv6 address needs brackets because its colons would
// otherwise read as the start of a port. Characters that would end the host and begin another part
// of a URL are refused, as are spaces and line breaks.
TEST(OnlineProtocol, AServerAddressIsAHostWithAnOptionalPort)
{
    for (const char* good : {"10.0.0.7", "10.0.0.7:65535", "play-1.example:80", "[::1]", "[::1]:728"})
        EXPECT_TRUE(isHostAndPort(good)) << good;
    for (const char* bad : {"", ":80", "a:", "a:0", "a:65536", "a:80:80", "a/b", "a:80/b", "u@a", "a?b", "a#", "a b",
                            "a\r\nX", "http://a", "[a/]", "::1"})
        EXPECT_FALSE(isHostAndPort(bad)) << bad;
}

TEST(OnlineProtocol, AnythingButAnObjectWithoutAnErrorIsAFailedReply)
{
    for (const char* good : {"{}", R"({"ErrorId": 0, "Data": "x"})"})
        EXPECT_TRUE(Reply(good).succeeded()) << good;
    // 4294967296 is 2^32 and would look like error 0 if it were cut to 32 bits. The hundred
    // thousand open brackets must make parsing fail, not use up the stack.
    const std::string bad[]{"[]",
                            "0",
                            "\xff\xfe",
                            R"({"ErrorId": 0, "Da)",
                            R"({"ErrorId": 7})",
                            R"({"ErrorId": "no"})",
                            R"({"ErrorId": 4294967296})",
                            R"({"Data": )" + std::string(100000, '[')};
    for (const std::string& text : bad)
        EXPECT_FALSE(Reply(text.c_str()).succeeded()) << text.substr(0, 40);
}

// readRecord() also overwrites what the record held, so "old" becomes empty. Fields are converted
// where possible: true gives 1, 4.9 gives 4 and 65537 wraps in 16 bits to 1, while -2, "9", 1e30
// and [1] give 0. The entry ends with the values of the array's second element, and NoArray, being
// an object, changes nothing.
TEST(OnlineProtocol, ABadFieldReadsAsZeroOrEmpty)
{
    const Reply reply(R"({"Data": {"NoArray": {"a": {"nHid": 3}}, "Number": [7], "Own": [{"nHid": 5}, {
        "_szNickName": {}, "_szUsename": "key", "_nSex": true, "_nTTlv": -2, "_nWeek": "9", "_nMaxScore": 1e30,
        "_nJoinCount": 4.9, "_nVlv": [1], "_nAA1": 65537}]}})");
    _tagWeekRankInfo entry{._szNickName = "old"};
    reply.readRecord("Own", entry);
    reply.readRecord("NoArray", entry);
    EXPECT_THAT(entry, testing::FieldsAre("", "key", 1, 0, 0, 0, 0, 4, 0, 0, 1, 0, 0));

    _tagTTUserData ladder;
    reply.readRecord("Number", ladder);
    EXPECT_EQ(ladder.nHid, 0);
}

class Transport : public GameTest, public GameLogic {
protected:
    void ParseData(const char* data, int len, _tagUserdata&) override { m_received.emplace_back(data, len); }

    // Runs one request against a server that lives only for this call. The received texts are
    // moved out, so the next exchange starts with an empty list.
    std::vector<std::string> exchange(const std::string& response)
    {
        const ScriptedServer server(response);
        m_network.SendData("http://127.0.0.1:" + std::to_string(server.port()) + "/", RequestId::Login, 1);
        step(2);
        return std::exchange(m_received, {});
    }

    NetWork m_network{this};
    std::vector<std::string> m_received;
};

// The text is cut at the first "<div", and a reply that starts with it is still delivered, as an
// empty text. An unfinished marker such as "a<di" is passed on whole.
TEST_F(Transport, HandsOnTheTextBeforeTheMarkerAndForgetsTheRequest)
{
    const std::pair<const char*, const char*> cases[]{
        {"{}<div>x<div", "{}"}, {"{}", "{}"}, {"<div", ""}, {"a<<div", "a<<div"}, {"a<di", "a<di"}};
    for (const auto& [body, text] : cases)
        EXPECT_THAT(exchange(ScriptedServer::ok(body)), testing::ElementsAre(text));
    EXPECT_EQ(m_network.pendingCount(), 0);
}

// An error status, an empty body, a body shorter than its announced 99 bytes and an answer that
// isn't HTTP all deliver nothing. Each must still leave the pending list, and the server's address
// must not appear in the log.
TEST_F(Transport, KeepsSilentAboutFailuresAndForgetsTheirRequests)
{
    for (const char* response :
         {"HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n",
          "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}", "rubbish"})
        EXPECT_THAT(exchange(response), testing::IsEmpty()) << response;
    EXPECT_FALSE(m_network.SendData("", RequestId::Login, 1));
    EXPECT_EQ(m_network.pendingCount(), 0);
    EXPECT_EQ(countLogged("127.0.0.1"), 0);
}

} // namespace
