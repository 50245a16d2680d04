/*
 * Launches the game against servers whose answers are useless or absurd, and checks that the menus
 * still work and no gold is gained or lost. BadServer gives one fixed response to each request,
 * taken from the test parameter or passed in by a derived fixture.
 */
#include "tests/game/online/OnlineTest.h"
#include "tests/support/ScriptedServer.h"

namespace {

/// Every request gets the parameter as its response.
class BadServer : public ScriptedServer, public OnlineTest, public testing::WithParamInterface<std::string> {
protected:
    // GetParam() is evaluated only if no response is passed. MuddledServer has to pass one,
    // because its TEST_F has no parameter.
    explicit BadServer(const std::string& response = GetParam())
        : ScriptedServer(response), OnlineTest({.serverPort = port()})
    {
        launchToTitle();
    }
};

TEST_P(BadServer, LeavesTheOnlineModesClosedAndTheOfflineGameWhole)
{
    const int goldBefore = gold();
    tap("btnQgmsBtn");
    tap("netwaitlayer>Button_2");
    tap("btnTtmsBtn");
    until("netwaitlayer");
    back();
    EXPECT_FALSE(find("netwaitlayer"));
    EXPECT_FALSE(account().m_bLogin);
    EXPECT_EQ(gold(), goldBefore);

    tap("msChange");
    tap("btnEndless");
    until("StartScene");
}

INSTANTIATE_TEST_SUITE_P(Online, BadServer,
                         testing::Values("", "HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\n{}",
                                         ScriptedServer::ok("<html>Sign in to use this network</html>"),
                                         ScriptedServer::ok(std::string(200, '['))));

class MuddledServer : public BadServer {
protected:
    // This is valid JSON, unlike most of the responses above, but with wrong types, numbers at the
    // limits of int and an error-free envelope.
    MuddledServer()
        : BadServer(ok(R"({"Data": {"ip": "127.0.0.1:728", "hjranklt": -2147483648,
        "UserData": [{"nHid": 99, "szNickName": 5}], "TiantiRankData": [[], 1, {"nTiantiLv": -7}], "LastDPlaceId": 1e99,
        "RankData": [null, {"nHid": 7, "_nTTlv": 2147483647, "_nVlv": 4, "_szNickName": "\u0000\n\ud83d\ude00"}],
        "MyRankData": [{"_nJoinCount": 2147483647, "_nAA2": 65535}], "Type": -1}})"))
    {
    }
};

TEST_F(MuddledServer, ItsNonsenseIsShownWithoutHarm)
{
    const int goldBefore = gold();
    tap("btnQgmsBtn");
    tap("pic_quanguo_paiming_12");
    tap("ScoreRankLayer>btn_close");
    // Counts one more run in, although the count is already the largest int.
    reply(RequestId::SubmitDistance, "");
    tap("pic_quanguo_award_10");
    tap("btn_award1_0");
    wait(1);
    EXPECT_EQ(textOf("tx_lefttime"), "00:00:00");
    back();
    tap("btn_setting");
    tap("bt_ext");
    until("pic_sel_1");
    EXPECT_EQ(gold(), goldBefore);
}

} // namespace
