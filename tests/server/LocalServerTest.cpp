/*
 * Drives a real LocalServer over its Unix socket with hand-written HTTP requests and checks the
 * JSON it answers. Most requests go through signedPath, which signs the values, then get, which
 * parses the body, and data, which also expects success. The fixture owns a folder of its own, a
 * clock that tests move by hand and a server that can be restarted on the same files. Later tests
 * look past the protocol at file modes, the socket's place and what happens to a damaged database.
 */
#include "server/LocalServer.h"

#include "server/Call.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

namespace {

using server::Refusal;
using Values = std::vector<std::pair<std::string, std::string>>;

constexpr std::int64_t kDay = 24 * 60 * 60;
/// 2024-01-01, 00:00 UTC.
constexpr std::int64_t kMonday = 1704067200;
// The lists hold this many players besides the enrolled devices, so with ann and bob a list has 32
// entries.
constexpr int kRivals = 30;

sockaddr_un addressOf(const std::filesystem::path& socket)
{
    // The remaining bytes start as zero and the copy stops one short of the end, so the path stays
    // terminated. A longer path would be cut, not refused.
    sockaddr_un address{.sun_family = AF_UNIX};
    socket.native().copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

/// -1 if it cannot, with `errno` set.
int connectTo(const sockaddr_un& address)
{
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return connection;
    // close may overwrite errno, and othersCanConnect needs the reason connect gave.
    const int error = errno;
    close(connection);
    errno = error;
    return -1;
}

/// Whether another account, one of no privilege, can open a connection. Null where this process cannot act as one.
std::optional<bool> othersCanConnect(const std::filesystem::path& socket)
{
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody)
        return std::nullopt;
    const sockaddr_un address = addressOf(socket);
    const uid_t user = nobody->pw_uid;
    const gid_t group = nobody->pw_gid;
    // The change of account cannot be undone, so a child process makes it and reports through its
    // exit code.
    const pid_t child = fork();
    if (child == 0) {
        // The user goes last: once it is given up, the process may no longer change its groups.
        if (setgroups(0, nullptr) != 0 || setresgid(group, group, group) != 0 || setresuid(user, user, user) != 0)
            _exit(2);
        // 0 means connected, 1 refused for lack of permission, 3 failed for another reason, and 2
        // above that the account could not be changed. _exit skips the exit handlers and buffers
        // copied from the test process.
        _exit(connectTo(address) >= 0 ? 0 : errno == EACCES ? 1 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Codes above 1 say nothing about access, so they fail the test instead of counting as a
    // refusal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class LocalServer : public testing::Test {
protected:
    // Enrols ann because the helpers use that name by default.
    LocalServer()
    {
        restart();
        enrol("ann");
    }
    ~LocalServer() override
    {
        // The server closes its files before their folder is removed.
        m_server.reset();
        std::filesystem::remove_all(m_folder);
    }

    void restart()
    {
        // The old server must be gone before the new one opens the same folder; a second one
        // beside a live one gets no socket.
        m_server.reset();
        m_server.emplace(m_folder, "secret", [this] { return m_now.load(); });
    }

    // Returns the text after the blank line that ends the HTTP head. A reply other than 200, or
    // one without that line, becomes an ErrorId of -1, so callers can parse either outcome as
    // JSON.
    std::string body(const std::string& path)
    {
        const int connection = connectToServer();
        const std::string request =
            "GET /KWZRP/index.php/Game/" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        std::string response;
        char buffer[4096];
        // The request asks for the connection to be closed, so recv returns 0 at the end of the
        // reply and the loop needs no content length.
        for (ssize_t received = 0; (received = recv(connection, buffer, sizeof buffer, 0)) > 0;)
            response.append(buffer, received);
        close(connection);
        const std::size_t head = response.find("\r\n\r\n");
        return response.starts_with("HTTP/1.1 200 ") && head != response.npos ? response.substr(head + 4)
                                                                              : "{\"ErrorId\": -1}";
    }

    int connectToServer() const { return connectTo(addressOf(m_server->socket())); }

    Json::Value get(const std::string& path)
    {
        Json::Value reply;
        std::istringstream(body(path)) >> reply;
        return reply;
    }

    // Signs the values alone, joined in their order without keys or separators: username ann adds
    // /username/ann to the path but only "ann" to the signed text. Values go in as they stand, so
    // percent escapes are signed in their escaped form.
    static std::string signedPath(std::string path, const Values& values, std::string_view suffix = {})
    {
        std::string text;
        for (const auto& [key, value] : values) {
            path += "/" + key + "/" + value;
            text += value;
        }
        // A Call needs a database to refer to, though only its signature is wanted here.
        server::Database unused(":memory:");
        return path + "/enc/" + server::Call{.database = unused, .signingText = "secret"}.signature(text, suffix);
    }

    Json::Value data(const std::string& action, const Values& values = {{"username", "ann"}},
                     std::string_view suffix = {})
    {
        const Json::Value reply = get(signedPath(action, values, suffix));
        EXPECT_EQ(reply["ErrorId"], 0) << action;
        return reply["Data"];
    }

    void enrol(const std::string& device)
    {
        data("ZelqRank/regist", {{"parm1", device}, {"nickName", "N" + device}, {"hid", "2"}});
    }
    void runGold(int score, const std::string& device = "ann")
    {
        data("ZelqRank/updatemaxdistancerank", {{"username", device}, {"score", std::to_string(score)}});
    }
    Json::Value goldRanks() { return data("ZelqRank/getdistancerank", {{"myusername", "ann"}}); }
    // Returns just the ErrorId, since refusals are among the expected outcomes.
    Json::Value claimGold(const std::string& step)
    {
        return get(
            signedPath("ZelqRank/getdistancerankaccaward", {{"username", "ann"}, {"type", step}}, "119"))["ErrorId"];
    }
    // A win is sent as isSuccess 0 and a loss as 1.
    Json::Value playLadder(bool won, int score = 100)
    {
        return data("ZelqTianti/submitttdata",
                    {{"username", "ann"}, {"score", std::to_string(score)}, {"isSuccess", won ? "0" : "1"}});
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path m_folder = testing::TempDir() + "server-test-" + std::to_string(getpid());
    // Starts on Tuesday at 00:00 UTC. It is atomic because the server may read it from another
    // thread, and stands before m_server so that it outlives the server whose clock refers to it.
    std::atomic<std::int64_t> m_now = kMonday + kDay;
    std::optional<server::LocalServer> m_server;
};

TEST_F(LocalServer, KnowsARegisteredDeviceAfterARestartAndShowsItToNobodyElse)
{
    enrol("bob");
    restart();
    EXPECT_EQ(get("ZelqRank/getaddr1")["Data"]["ip"], "127.0.0.1:728");

    // printf annsecret | md5sum
    const std::string login = "ZelqRank/login/username/ann/enc/5b65a4d798bf2b4bbe9c41978978ab05";
    // This path carries a signature worked out beforehand, so the check does not lean on the
    // server's own signing code as signedPath does.
    const Json::Value account = get(login)["Data"];
    EXPECT_EQ(account["UserData"][0]["szNickName"], "Nann");
    EXPECT_EQ(account["MyTiantiRankData"][0]["szUserKey"], "ann");
    EXPECT_EQ(account["TiantiRankData"].size(), kRivals + 2);
    // One day into the week leaves six, or 518400 seconds.
    EXPECT_EQ(account["hjranklt"], int{6 * kDay});
    // The quotes are part of the search: the nickname Nbob may appear, but the bare device name
    // may not.
    EXPECT_THAT(body(login), testing::Not(testing::HasSubstr("\"bob\"")));
}

TEST_F(LocalServer, RefusesBadRequestsAndChangesNothing)
{
    const auto score = [](const std::string& value) {
        return signedPath("ZelqRank/updatemaxdistancerank", {{"username", "ann"}, {"score", value}});
    };
    // The head is appended after the signature, so it is not part of the signed text.
    const auto rename = [](const std::string& name, const std::string& head = "1") {
        return signedPath("ZelqRank/changenickname", {{"username", "ann"}, {"nickname", name}}) + "/hid/" + head;
    };
    // Where a path is correctly signed, its refusal has to come from the content and not from the
    // signature. Others carry a wrong signature or none at all.
    const std::pair<std::string, Refusal> cases[]{
        {"ZelqRank/updatemaxdistancerank/username/ann/score/9/enc/" + std::string(32, '0'), Refusal::BadSignature},
        {"ZelqRank/updatemaxdistancerank/username/ann/score/9", Refusal::BadRequest},
        {signedPath("ZelqRank/submitvipdata", {{"username", "ann"}, {"viplv", "3"}}), Refusal::BadSignature},
        {signedPath("ZelqRank/login", {{"username", "x'+OR+'1'='1"}}), Refusal::UnknownPlayer},
        {signedPath("ZelqRank/login", {{"username", "player-1"}}), Refusal::UnknownPlayer},
        {signedPath("ZelqRank/regist", {{"parm1", "ann"}, {"nickName", "Thief"}, {"hid", "1"}}), Refusal::NotAllowed},
        {signedPath("ZelqRank/regist", {{"parm1", ""}, {"nickName", "Nobody"}, {"hid", "1"}}), Refusal::BadRequest},
        // The win is written before the score is read.
        {signedPath("ZelqTianti/submitttdata", {{"username", "ann"}, {"score", "x"}, {"isSuccess", "0"}}),
         Refusal::BadRequest},
        {signedPath("ZelqDuizhan/matchduizhanplayer", {{"username", "ann"}, {"type", "5"}}), Refusal::BadRequest},
        {score("-1"), Refusal::BadRequest},
        {score("99999999999"), Refusal::BadRequest},
        {score("5") + "/score/9", Refusal::BadRequest},
        {rename(std::string(33, 'a')), Refusal::BadRequest},
        {rename("a%00b"), Refusal::BadRequest},
        {rename("a%4"), Refusal::BadRequest},
        {rename("Ann", "7"), Refusal::BadRequest},
        // The game never sends these.
        {"ZelqRank/registtest/parm1/x/nickName/Planted/hid/1/ttscore/99999/duizhanscore/99999/ttlv/6/ttstrate/10000/"
         "viplv/3",
         Refusal::BadRequest},
        {"ZelqRank/registRanktest/parm1/x/nickName/Planted/hid/1/maxScore/99999/maxScore1/99999/ttlv/6/vipLv/3",
         Refusal::BadRequest},
        {signedPath("ZelqRank/updateqobuserid", {{"username", "ann"}, {"qobuserid", "q7"}}), Refusal::BadRequest},
        {signedPath("ZelqRank/getscorerankaward", {{"username", "ann"}}), Refusal::BadRequest},
        {signedPath("ZelqRank/getdiatancerankaward", {{"username", "ann"}}), Refusal::BadRequest},
        {signedPath("ZelqRank/getmyscorerank", {{"username", "ann"}}), Refusal::BadRequest},
        {signedPath("ZelqRank/getmydiatancerank", {{"username", "ann"}}), Refusal::BadRequest},
        {"ZelqRank/nosuchaction", Refusal::BadRequest},
        {"ZelqRank", Refusal::BadRequest},
    };
    // Reads the account and both weekly lists. Taken before and after the refused requests, the
    // two snapshots must be equal, so a request that is refused halfway may leave nothing behind.
    const auto everything = [this] {
        return std::tuple(data("ZelqRank/login"), goldRanks(), data("ZelqRank/getscorerank", {{"myusername", "ann"}}));
    };
    const auto before = everything();
    for (const auto& [path, refusal] : cases)
        EXPECT_EQ(get(path)["ErrorId"], static_cast<int>(refusal)) << path;
    EXPECT_EQ(everything(), before);
}

TEST_F(LocalServer, TakesAFewDevicesButLetsNoProgramFillItsLists)
{
    // Devices 2 to 16 are fifteen, and ann makes sixteen. The seventeenth is refused, and the list
    // stays at 30 + 16 = 46 entries.
    for (int device = 2; device <= 16; ++device)
        enrol("device" + std::to_string(device));
    EXPECT_EQ(get(signedPath("ZelqRank/regist", {{"parm1", "device17"}, {"nickName", "N17"}, {"hid", "1"}}))["ErrorId"],
              static_cast<int>(Refusal::NotAllowed));
    EXPECT_EQ(data("ZelqRank/login")["TiantiRankData"].size(), kRivals + 16);
}

TEST_F(LocalServer, KeepsAnyNicknameAndNeverSendsTheMarkerAtWhichTheGameCuts)
{
    get(signedPath("ZelqRank/changenickname", {{"username", "ann"}, {"nickname", "%3Cdiv+%27%2F%2B%E8%B7%91"}}) +
        "/hid/6");
    const Json::Value account = data("ZelqRank/login")["UserData"][0];
    // The plus sign arrives as a space, while %2B gives a real plus.
    EXPECT_EQ(account["szNickName"], "<div '/+跑");
    EXPECT_EQ(account["nHid"], 6);
    // Looks at the raw text: the name still parses to one with a '<', so the character must be
    // sent in escaped form.
    EXPECT_EQ(body(signedPath("ZelqRank/login", {{"username", "ann"}})).find('<'), std::string::npos);
}

TEST_F(LocalServer, RanksTheWeeksBestRunAndOffersItsPlaceOnceInTheNextWeek)
{
    enrol("bob");
    // Bob reaches 900000 first and ann equals it, so she comes second, at index 1. Her later run
    // of 10 leaves the best score alone but raises her count to 2.
    runGold(900000, "bob");
    runGold(900000);
    runGold(10);
    const Json::Value ranks = goldRanks();
    EXPECT_EQ(ranks["RankData"].size(), kRivals + 2);
    EXPECT_EQ(ranks["RankData"][1]["_szUsename"], "ann");
    EXPECT_EQ(ranks["MyRankData"][0]["_nMaxScore"], 900000);
    EXPECT_EQ(ranks["MyRankData"][0]["_nJoinCount"], 2);
    // Gold runs count only in the distance list; the score list has seen none.
    EXPECT_EQ(data("ZelqRank/getscorerank", {{"myusername", "ann"}})["MyRankData"][0]["_nJoinCount"], 0);

    const auto lastWeek = [&] { return data("ZelqRank/getlastweekmyawardinfo"); };
    // The last second of the week, when there is no earlier week with a place to reward. One
    // second later the list holds only the 30 rivals and ann's second place is on offer.
    m_now = kMonday + 7 * kDay - 1;
    EXPECT_EQ(lastWeek()["LastDPlaceId"], 0);
    ++m_now;
    EXPECT_EQ(goldRanks()["RankData"].size(), kRivals);
    EXPECT_EQ(lastWeek()["LastDPlaceId"], 2);
    EXPECT_EQ(lastWeek()["LastSPlaceId"], 0);
    EXPECT_EQ(lastWeek()["dgetaward"], 0);
    data("ZelqRank/getLastrankaward");
    EXPECT_EQ(lastWeek()["dgetaward"], 1);
    // After another week without a run, the place from two weeks back is no longer offered.
    m_now += 7 * kDay;
    EXPECT_EQ(lastWeek()["LastDPlaceId"], 0);
}

TEST_F(LocalServer, GivesAnAccumulatedAwardOnceItsRunsAreIn)
{
    constexpr int refused = static_cast<int>(Refusal::NotAllowed);
    // Seven runs are too few for step 2 and the eighth is enough.
    for (int run = 0; run < 7; ++run)
        runGold(1);
    EXPECT_EQ(claimGold("2"), refused);
    runGold(1);
    EXPECT_EQ(claimGold("2"), 0);
    EXPECT_EQ(claimGold("2"), refused);
    const Json::Value own = goldRanks()["MyRankData"][0];
    // Only the mark of the claimed step is set. Step 1 can still be claimed afterwards, so the
    // order of claims is free.
    EXPECT_EQ(std::tuple(own["_nAA1"], own["_nAA2"], own["_nAA3"]), std::tuple(0, 1, 0));
    EXPECT_EQ(claimGold("1"), 0);
}

TEST_F(LocalServer, MovesTheLadderLevelAtEveryThirdResultInARow)
{
    // The first three losses cannot go below level 1, and the two wins after them are broken by a
    // loss. Results 7 to 9 are wins and lead to level 2, results 10 to 12 to level 3, and the last
    // three losses back to 2.
    const std::string results = "LLLWWLWWWWWWLLL";
    std::string levels;
    for (const char result : results)
        levels += playLadder(result == 'W')["UserData"][0]["nTiantiLv"].asString();
    EXPECT_EQ(levels, "111111112223332");

    const Json::Value reply = playLadder(true);
    // Eight wins in fifteen, then one more: 9 of 16 is 0.5625, given in ten-thousandths.
    EXPECT_EQ(reply["UserData"][0]["fSrate"], 5625);
    // printf 01secret | md5sum
    EXPECT_EQ(reply["enc"], "8e5f1d6ea6bae9a1740be7d9113aa5cd");
    data("ZelqRank/submitvipdata", {{"username", "ann"}, {"viplv", "3"}}, "125");
    // The ladder stood at 2 after the losses, and a single win is no run of three, so the 3 comes
    // from the submission above.
    EXPECT_EQ(data("ZelqTianti/gettiantirank")["MyTiantiRankData"][0]["nTiantiLv"], 3);
}

TEST_F(LocalServer, MatchesDifferentOpponentsWhomThePlayersBestWouldBeat)
{
    std::set<std::string> met;
    for (int match = 0; match < 4; ++match) {
        // Sets ann's best to 40000; each opponent's best must then lie strictly between half of
        // that and the whole.
        playLadder(true, 40000);
        const Json::Value opponent = data("ZelqTianti/matchPlayer")["UserData"][0];
        EXPECT_THAT(opponent["nTTMaxScore"].asInt(), testing::AllOf(testing::Gt(20000), testing::Lt(40000)));
        met.insert(opponent["szNickName"].asString());
    }
    // Four matches in a row must bring four different names.
    EXPECT_EQ(met.size(), 4);

    const auto roomScore = [&](const char* room) {
        return data("ZelqDuizhan/matchduizhanplayer",
                    {{"username", "ann"}, {"type", room}})["UserData"][0]["nMaxScore"];
    };
    // Asked before ann has submitted a duel score. After her 50000, room 1 must still give a
    // weaker opponent than room 4.
    EXPECT_LT(roomScore("4"), 2000);
    const Json::Value own =
        data("ZelqDuizhan/submitduizhandata", {{"username", "ann"}, {"score", "50000"}, {"succ", "0"}});
    // succ 0 counts as a win, like isSuccess on the ladder.
    EXPECT_EQ(own["UserData"][0]["nSCount"], 1);
    EXPECT_LT(roomScore("1"), roomScore("4"));
}

TEST_F(LocalServer, AnswersTheGameAtOnceWhileOtherConnectionsTrickleOrIdle)
{
    using namespace std::chrono_literals;
    // Ten times as many as the old listener had workers: some send a byte now and then, some nothing at all.
    constexpr int tricklers = 20;
    constexpr int idlers = 20;
    // Declared before the threads, so it outlives them: their destructors join, and the threads
    // read it until they end.
    std::atomic<bool> over = false;
    std::vector<std::jthread> others;
    for (int other = 0; other < tricklers + idlers; ++other) {
        // Copies whether this thread trickles, as the loop variable has moved on by the time the
        // thread runs.
        others.emplace_back([&, trickles = other < tricklers] {
            const int connection = connectToServer();
            const std::string request =
                "GET /KWZRP/index.php/Game/ZelqRank/getaddr1 HTTP/1.1\r\nX-Slow: " + std::string(600, 'z') + "\r\n\r\n";
            // Over 600 bytes at one per 100 ms take more than a minute, so tricklers are still
            // sending when the request below is timed. Idlers never advance sent and leave only
            // once over is set.
            for (std::size_t sent = 0; !over && sent < request.size(); std::this_thread::sleep_for(100ms)) {
                if (trickles && send(connection, &request[sent++], 1, MSG_NOSIGNAL) != 1)
                    break;
            }
            close(connection);
        });
    }
    // Gives the threads time to connect before the measurement.
    std::this_thread::sleep_for(300ms);
    const auto start = std::chrono::steady_clock::now();
    // Expectations, not assertions: returning early would skip setting over, and joining the idle
    // threads would then never end.
    EXPECT_EQ(get("ZelqRank/getaddr1")["ErrorId"], 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    over = true;
}

TEST_F(LocalServer, KeepsItsFilesFromOtherUsers)
{
    // This mask would leave new files readable by others, so the modes checked below have to come
    // from the server itself.
    const mode_t usual = umask(022);
    // The folder is removed so that the server has to create it again under this mask.
    std::filesystem::remove_all(m_folder);
    restart();
    umask(usual);
    // Writes something, so that the write-ahead files are in use when their modes are read.
    enrol("bob");
    const auto modeOf = [this](const std::string& name) {
        struct stat status {};
        stat((m_folder / name).c_str(), &status);
        return status.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(""), 0700);
    for (const char* file : {"server.db", "server.db-wal", "server.db-shm"})
        EXPECT_EQ(modeOf(file), 0600) << file;
}

TEST_F(LocalServer, OpensToNoOtherAccount)
{
    // Keeps the ordinary socket path well within what a Unix socket address can hold, so the first
    // part tests the socket inside the folder.
    ASSERT_LT(m_folder.native().size(), 50u);
    // Under which the socket would be open to all.
    const mode_t usual = umask(0);
    restart();
    umask(usual);
    // With 100 more characters the path no longer fits into such an address.
    const auto longFolder = m_folder / std::string(100, 'f');
    for (const bool loosened : {false, true}) {
        // A player may have made the folder open to all.
        std::filesystem::permissions(
            m_folder, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
            loosened ? std::filesystem::perm_options::add : std::filesystem::perm_options::remove);
        EXPECT_EQ(m_server->socket(), m_folder / "server.sock");
        EXPECT_EQ(data("ZelqRank/login")["UserData"][0]["szUserKey"], "ann") << loosened;
        // Null means that this process is not root or that there is no account called nobody. The
        // test then ends here, and the long path is not tried either.
        const auto others = othersCanConnect(m_server->socket());
        if (!others)
            GTEST_SKIP() << "Only root can act as another account.";
        EXPECT_FALSE(*others) << loosened;
    }

    // Too long a path for a socket.
    m_server.emplace(longFolder, "secret");
    const auto socket = m_server->socket();
    // The socket has moved out of the data folder altogether.
    EXPECT_THAT(socket.string(), testing::Not(testing::StartsWith(m_folder.string())));
    // The long folder has a new database, in which ann is not yet known.
    enrol("ann");
    // Compared with false rather than negated, because a null result must not pass as a refusal.
    EXPECT_EQ(othersCanConnect(socket), false);
    m_server.reset();
    // The folder made for the socket goes away together with the server.
    EXPECT_FALSE(std::filesystem::exists(socket.parent_path()));
}

TEST_F(LocalServer, ReplacesTheSocketOfAKilledGameButNotALiveOne)
{
    const server::LocalServer second(m_folder, "secret");
    // An empty socket path is how the second server shows that it is not listening, and the first
    // must go on answering.
    EXPECT_TRUE(second.socket().empty());
    EXPECT_EQ(data("ZelqRank/login")["UserData"][0]["szUserKey"], "ann");

    const auto socket = m_server->socket();
    m_server.reset();
    const sockaddr_un address = addressOf(socket);
    // Binding and closing without unlinking leaves a socket file that nobody listens on, as a
    // killed process does. The leading colons are needed because the local variable hides the
    // function.
    const int abandoned = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(abandoned, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(abandoned);
    restart();
    EXPECT_EQ(m_server->socket(), socket);
    EXPECT_EQ(data("ZelqRank/login")["UserData"][0]["szUserKey"], "ann");
}

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// A sound database, in the rollback journal's mode, with those tables.
std::string databaseWith(const std::filesystem::path& file, const char* tables)
{
    {
        // The inner scope closes the database before its bytes are read. With the DELETE journal
        // its content is in the one file, with no write-ahead log beside it.
        server::Database database(file);
        database.runScript("PRAGMA journal_mode = DELETE");
        database.runScript(tables);
    }
    std::string bytes = contentsOf(file);
    std::filesystem::remove(file);
    return bytes;
}

TEST_F(LocalServer, SetsADamagedDatabaseAsideAndBeginsAnew)
{
    // Closing the server folds the log back into server.db, so the copy taken below is complete;
    // the missing wal file confirms it.
    m_server.reset();
    EXPECT_FALSE(std::filesystem::exists(m_folder / "server.db-wal"));
    const std::string good = contentsOf(m_folder / "server.db");
    // With three blocks of 4096 bytes or more, the half copy keeps more than the first block, and
    // the overwritten second block lies wholly inside the file.
    ASSERT_GE(good.size(), 3 * 4096u);
    const auto other = m_folder / "other.db";
    const std::vector<std::string> damaged{
        std::string(4096, 'x'),
        good.substr(0, good.size() / 2),
        std::string(good).replace(4096, 4096, 4096, '\x55'),
        // Sound, but not the server's.
        databaseWith(other, "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT)"),
        databaseWith(other, "CREATE TABLE notes (text TEXT)"),
    };
    for (const std::string& bytes : damaged) {
        std::ofstream(m_folder / "server.db", std::ios::binary) << bytes;
        restart();
        ASSERT_FALSE(m_server->socket().empty());
        EXPECT_TRUE(m_server->beganAfresh());
        EXPECT_EQ(get(signedPath("ZelqRank/login", {{"username", "ann"}}))["ErrorId"],
                  static_cast<int>(Refusal::UnknownPlayer));
        enrol("ann");
        // A list of 31 shows a new database holding ann alone, who had to enrol again.
        EXPECT_EQ(data("ZelqRank/login")["TiantiRankData"].size(), kRivals + 1);
        m_server.reset();
    }
    // The files set aside are numbered from 1 in the order of damage and must match the bytes put
    // in. Comparing inside EXPECT_TRUE keeps binary content out of the failure message.
    for (int number = 1; const std::string& bytes : damaged)
        EXPECT_TRUE(contentsOf(m_folder / ("server-damaged-" + std::to_string(number++) + ".db")) == bytes);
    // The last new database is sound, so another restart keeps it and ann's account with it.
    restart();
    EXPECT_FALSE(m_server->beganAfresh());
    EXPECT_EQ(data("ZelqRank/login")["TiantiRankData"].size(), kRivals + 1);
}

} // namespace
