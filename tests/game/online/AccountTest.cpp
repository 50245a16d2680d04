/*
 * Checks which requests the account code sends and how it takes the replies. In the Account tests
 * a local server records the requests and refuses them, while replies that should succeed are
 * handed in through reply(). sent() returns what is new since its last call, so a test calls it
 * once to drop the requests of the launch. findServer() has to come before other requests, which
 * are not sent without an address. The FirstLaunch tests use no such server, and their login
 * succeeds.
 */
#include "tests/game/online/OnlineTest.h"
#include "tests/support/ScriptedServer.h"

namespace {

using namespace testing;

/// The server only takes notes: it answers everything with an error.
class Account : public ScriptedServer, public OnlineTest {
protected:
    // ScriptedServer is the first base and so is constructed first, which makes port() usable in
    // the options for OnlineTest.
    Account() : ScriptedServer(ok(R"({"ErrorId": 9})")), OnlineTest({.serverPort = port()})
    {
        // Has to be in place before the launch: the expected digests are made with this key, and
        // the first request names this host.
        overrideAsset("config/online.xml", "<plist><dict><key>signingText</key><string>s3cret</string>"
                                           "<key>addressServerHost</key><string>10.1.2.3</string></dict></plist>");
        launch();
    }

    /// The paths below "/Game/" that were asked for since the last call.
    std::vector<std::string> sent()
    {
        constexpr std::string_view prefix = "GET /KWZRP/index.php/Game/";
        step(2);
        std::vector<std::string> paths;
        // m_seen outlives the call, so each request is returned once and its header is checked
        // once.
        for (const auto all = requests(); m_seen < all.size(); ++m_seen) {
            const std::string& request = all[m_seen];
            EXPECT_THAT(request, AllOf(StartsWith(std::string(prefix)),
                                       HasSubstr("Content-Type: application/json; charset=utf-8\r\n")));
            // Cuts from the end of the prefix up to " HTTP/", which leaves a path such as
            // "ZelqRank/getaddr1".
            paths.push_back(request.substr(prefix.size(), request.find(" HTTP/") - prefix.size()));
        }
        return paths;
    }

    void findServer()
    {
        // Drops the address request that the launch sent, so that the next sent() begins with the
        // login that follows the reply.
        sent();
        reply(RequestId::ServerAddress, R"("ip": "game.example:728")");
    }

    std::size_t m_seen = 0;
};

// The digests come from md5sum, for example: printf device12s3cret119 | md5sum
TEST_F(Account, SendsEachRequestAsTheServerExpectsIt)
{
    findServer();
    EXPECT_THAT(sent(), ElementsAre("ZelqRank/login/username/device1/enc/73da17e3d64e678624b182020bc5790f"));
    EXPECT_THAT(requests().front(), AllOf(HasSubstr("/ZelqRank/getaddr1 "), HasSubstr("Host: 10.1.2.3:728")));
    EXPECT_THAT(requests().back(), HasSubstr("Host: game.example:728"));

    const auto expectSent = [&](const std::string& path) { EXPECT_THAT(sent(), ElementsAre(path)); };
    CharAttr& a = account();
    a.SubmitAgvTm(-5);
    expectSent("ZelqRank/updatestm/tm/-5/enc/75d0aedc666ea648229112aaaa74deee");
    // The nickname goes into the path as it stands: neither "+" nor "%2F" is escaped again.
    a.ChangeNickName("A+%2F", 6);
    expectSent("ZelqRank/changenickname/username/device1/nickname/A+%2F/hid/6/enc/30c2761fed87b6490f8243925de1fff0");
    a.UpdateQobUserId("", "q7");
    expectSent("ZelqRank/updateqobuserid/username/device1/qobuserid/q7/enc/d66f515bdfc5f6a3d8654e5e52922f30");
    // The digest does not cover the path: this request and the next two share one for the same
    // device and value. The accumulated awards and the VIP level also send device1 and 2, yet each
    // has a digest of its own.
    a.SubmitMaxScoreToRank("", 2);
    expectSent("ZelqRank/updatemaxscorerank/username/device1/score/2/enc/f03db3dc8f5d011e46e365d3f26a2a97");
    a.SubmitMaxDistanceToRank("", 2);
    expectSent("ZelqRank/updatemaxdistancerank/username/device1/score/2/enc/f03db3dc8f5d011e46e365d3f26a2a97");
    a.MatchDuizhanPlayer("", 2);
    expectSent("ZelqDuizhan/matchduizhanplayer/username/device1/type/2/enc/f03db3dc8f5d011e46e365d3f26a2a97");
    a.SubmitTtData("", 70, 1);
    expectSent("ZelqTianti/submitttdata/username/device1/score/70/isSuccess/1/enc/65f6da081c4e1763118d2ed8432292e0");
    a.SubmitDuizhanData("", 70, 1);
    expectSent("ZelqDuizhan/submitduizhandata/username/device1/score/70/succ/1/enc/65f6da081c4e1763118d2ed8432292e0");
    a.GetDistanceRankAccAward("", 2);
    expectSent("ZelqRank/getdistancerankaccaward/username/device1/type/2/enc/6985a94e908e8823fa29d98155e74ccb");
    a.GetScoreRankAccAward("", 2);
    expectSent("ZelqRank/getscorerankaccaward/username/device1/type/2/enc/acc8a45f5edea655919d45e519bc19b3");
    a.SubmitVipData("", 2);
    expectSent("ZelqRank/submitvipdata/username/device1/viplv/2/enc/948a45bc07c6903aebda2db912d3b113");
    // The two test registrations carry no digest.
    a.RegistTest("n", 1, 2, 3, 4, 5, 6);
    expectSent("ZelqRank/registtest/parm1/device1/nickName/n/hid/1/ttscore/2/duizhanscore/3/ttlv/4/ttstrate/5/viplv/6");
    a.RegistRankRobot("n", 1, 2, 3, 4, 5);
    expectSent("ZelqRank/registRanktest/parm1/device1/nickName/n/hid/1/maxScore/2/maxScore1/3/ttlv/4/vipLv/5");

    const std::pair<void (CharAttr::*)(const std::string&), std::string> ofThePlayerAlone[]{
        {&CharAttr::GetScoreRank, "ZelqRank/getscorerank/myusername"},
        {&CharAttr::GetDistanceRank, "ZelqRank/getdistancerank/myusername"},
        {&CharAttr::GetScoreRankAward, "ZelqRank/getscorerankaward/username"},
        {&CharAttr::GetDistanceRankAward, "ZelqRank/getdiatancerankaward/username"},
        {&CharAttr::GetLastWeekScoreAward, "ZelqRank/getmyscorerank/username"},
        {&CharAttr::GetLastWeekDistanseAward, "ZelqRank/getmydiatancerank/username"},
        {&CharAttr::GetLastWeekPlaceInfo, "ZelqRank/getlastweekmyawardinfo/username"},
        {&CharAttr::SubmitGetAwardData, "ZelqRank/getLastrankaward/username"},
        {&CharAttr::MatchPlayer, "ZelqTianti/matchPlayer/username"},
        {&CharAttr::GetTiantiRank, "ZelqTianti/gettiantirank/username"},
    };
    // The argument must not show up in the path, which names the device instead.
    for (const auto& [request, path] : ofThePlayerAlone) {
        (a.*request)("ignored");
        expectSent(path + "/device1/enc/73da17e3d64e678624b182020bc5790f");
    }
    // Comes last, so that it covers the log of all the requests above.
    EXPECT_EQ(countLogged("s3cret") + countLogged("KWZRP"), 0);
}

TEST_F(Account, ReportsHowLongTheGameRanWhenThePlayerLeaves)
{
    findServer();
    until("login");
    sent();
    // The 125 s count from the first login time, and the report goes out although the game is
    // finishing.
    setClock(GameData::getInstance()->GetFirstLoginTm() + 125);
    back();
    tap("btnExitSmall");
    EXPECT_TRUE(hasFinished());
    EXPECT_THAT(sent(), ElementsAre(StartsWith("ZelqRank/updatestm/tm/125/")));
}

TEST_F(Account, GoesNoFurtherAfterABadAddressReply)
{
    // A request without the server's address would go to a host named after the first step of its path.
    http().redirectPort(80, port());
    sent();
    // Three ways to be refused: an error code beside a good address, an address with a path behind
    // the port, and a number instead of a string.
    reply(RequestId::ServerAddress, R"("ip": "game.example:728")", 1);
    reply(RequestId::ServerAddress, R"("ip": "game.example:728/evil?")");
    reply(RequestId::ServerAddress, R"("ip": 7)");
    account().SubmitAgvTm(5);
    account().GetScoreRank("");
    EXPECT_EQ(account().m_szServerAddr, "");
    // Port 80 leads to this server too, so a request to a wrong host would be listed here.
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Account, RegistersOnlyWhenTheServerDoesNotKnowTheDevice)
{
    findServer();
    sent();
    // Error 7 ends the login without another request, while error 4 below leads to a registration.
    reply(RequestId::Login, "", 7);
    EXPECT_THAT(sent(), IsEmpty());

    // The registration is refused, so no second login follows.
    reply(RequestId::Login, "", 4);
    EXPECT_THAT(sent(),
                ElementsAre(MatchesRegex("ZelqRank/regist/parm1/device1/nickName/[A-Za-z_]+[0-9]{4}/hid/1/enc/.{32}")));
    EXPECT_FALSE(account().m_bLogin);
}

TEST_F(Account, RaisesButNeverLowersTheOwnLadderLevel)
{
    reply(RequestId::Login, R"("UserData": [{"szUserKey": "me"}], "MyTiantiRankData": [{"nTiantiLv": 5}])");
    reply(RequestId::ScoreRank, R"("RankData": [{"_szUsename": "other"}, {"_szUsename": "me"}])");
    // The ladder record keeps its 5, since 3 is lower. The versus record takes the 3, and so does
    // the row in the rank list whose key matches the player's "me"; the other row stays at 0.
    account().ModifyMyTiantiLv(3);
    EXPECT_EQ(account().m_MyTTUserData.nTiantiLv, 5);
    EXPECT_EQ(account().m_MyDuizhanUserData.nTTLv, 3);
    EXPECT_EQ(account().m_ScoreRankList[0].tInfo._nTTlv, 0);
    EXPECT_EQ(account().m_ScoreRankList[1].tInfo._nTTlv, 3);
}

class FirstLaunch : public OnlineTest {
protected:
    FirstLaunch() : OnlineTest(SessionOptions{}) {}
};

TEST_F(FirstLaunch, RegistersTheDeviceOnce)
{
    launch();
    ASSERT_TRUE(waitFor([] { return account().m_bLogin; }, 1));
    const std::string name = account().m_UserData.szNickName;
    EXPECT_THAT(name, MatchesRegex("[A-Za-z_]+[0-9]{4}"));
    EXPECT_EQ(account().m_TiantiRankList.back().nPlace, 31);
    EXPECT_EQ(account().m_TiantiRankList.back().tUserData.szUserKey, account().m_MyTTUserData.szUserKey);
    // From Wednesday noon to the end of Sunday.
    EXPECT_NEAR(account().m_nHjRankLeftTm, 108 * 3600, 1);

    restart();
    ASSERT_TRUE(waitFor([] { return account().m_bLogin; }, 1));
    // A second registration would have made up a new name, so the same one shows that the device
    // was recognised.
    EXPECT_EQ(account().m_UserData.szNickName, name);
}

TEST_F(FirstLaunch, BeginsTheOnlineRecordsAnewWhenTheirFileIsDamagedAndSaysSoOnce)
{
    // The temporary stream closes at the end of this statement, so the damaged file is complete
    // before the launch reads it.
    std::ofstream(files().writableFolder() / "server.db") << "scribbled over";
    launch();
    ASSERT_TRUE(waitFor([] { return account().m_bLogin; }, 1));
    EXPECT_THAT(textOf("messageBox>text"), HasSubstr("started afresh"));
    tap("messageBox>ok");
    EXPECT_EQ(find("messageBox"), nullptr);

    restart();
    ASSERT_TRUE(waitFor([] { return account().m_bLogin; }, 1));
    EXPECT_EQ(find("messageBox"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(files().writableFolder() / "server-damaged-1.db"));
}

} // namespace
