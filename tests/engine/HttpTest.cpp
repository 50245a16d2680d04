/*
 * Tests HttpClient, alone and inside a simulated Runtime, against scripted servers on this machine
 * that give a fixed reply and record the requests they get. send starts a request, waitForRequests
 * blocks until it is over, and poll is what calls completed. fetch goes through these steps in
 * order and returns the response. In the Runtime test, running frames takes the place of the last
 * two steps.
 */
#include "engine/app/Runtime.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;

namespace {

std::string urlOf(const ScriptedServer& server, const std::string& path = "/")
{
    return "http://127.0.0.1:" + std::to_string(server.port()) + path;
}

class Http : public Test {
protected:
    HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> response;
        request.completed = [&](const HttpResponse& given) { response = given; };
        m_client.send(request);
        m_client.waitForRequests();
        // completed must run inside poll, not while waiting, so nothing may have arrived yet.
        EXPECT_FALSE(response) << "delivered before the poll";
        m_client.poll();
        return response.value();
    }

    HttpClient m_client;
};

TEST_F(Http, PathHeadersAndBodiesTravelExactly)
{
    // The length is given because a plain literal would end at the null byte, leaving one
    // character.
    const std::string binary("a\0b", 3);
    const ScriptedServer server(ScriptedServer::ok(binary));
    // Dots, the doubled slash and %2F must reach the server unchanged, and the body given to a GET
    // must not be sent.
    const HttpResponse response =
        fetch({.url = urlOf(server, "/nick/../a%2Fb//./enc"), .headers = {"X-One: 1"}, .body = "not for a GET"});
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, binary);

    fetch({.method = HttpRequest::Method::Post, .url = urlOf(server), .body = binary});
    EXPECT_THAT(server.requests(), ElementsAre(AllOf(StartsWith("GET /nick/../a%2Fb//./enc HTTP"),
                                                     HasSubstr("\r\nX-One: 1\r\n"), EndsWith("\r\n\r\n")),
                                               AllOf(StartsWith("POST / "), EndsWith("\r\n\r\n" + binary))));
}

TEST_F(Http, BadRepliesFailAndRedirectsAreNotFollowed)
{
    // A complete reply keeps its status even when it counts as failed; one that is cut off, too
    // large or not HTTP gives 0. The third promises 50 bytes and sends 7.
    const std::pair<std::string, int> cases[]{
        {"HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n", 404},
        {"HTTP/1.1 302 Found\r\nLocation: /next\r\nContent-Length: 0\r\n\r\n", 302},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut off", 0},
        {ScriptedServer::ok(std::string(HttpClient::kMaxBodyBytes + 1, 'x')), 0},
        {"\x01\x02 rubbish", 0},
        {"", 0},
    };
    for (const auto& [reply, status] : cases) {
        const ScriptedServer server(reply);
        const HttpResponse response = fetch({.url = urlOf(server)});
        EXPECT_FALSE(response.succeeded) << reply.substr(0, 40);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(server.requests(), SizeIs(1));
    }
}

TEST_F(Http, SpeaksNothingButHttp)
{
    const TempFolder folder;
    const HttpResponse response = fetch({.url = "file://" + folder.write("secret", "secret").string()});
    EXPECT_EQ(response.body, "");
    EXPECT_FALSE(fetch({.url = "not an address"}).succeeded);
}

TEST_F(Http, ARedirectedPortKeepsItsHostNameAndCanBeClosed)
{
    const ScriptedServer server(ScriptedServer::ok("hello"));
    m_client.redirectPort(728, server.port());
    // Names under .invalid never resolve, so only the redirect can have brought this request to
    // the server.
    EXPECT_EQ(fetch({.url = "http://game.invalid:728/"}).body, "hello");
    EXPECT_THAT(server.requests(), ElementsAre(HasSubstr("Host: game.invalid:728")));

    m_client.redirectPort(server.port(), 0);
    EXPECT_FALSE(fetch({.url = urlOf(server)}).succeeded);
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(Http, APortRoutedToASocketReachesItUntilTheRouteCloses)
{
    const TempFolder folder;
    const auto socket = folder.path() / "server.sock";
    const ScriptedServer server(ScriptedServer::ok("hello"), socket);
    // Port 728 already leads to port 1 when the socket route is set, so the reply shows that the
    // route takes precedence.
    m_client.redirectPort(728, 1);
    m_client.routeToSocket(728, socket);
    EXPECT_EQ(fetch({.url = "http://127.0.0.1:728/a"}).body, "hello");
    EXPECT_THAT(server.requests(), ElementsAre(AllOf(StartsWith("GET /a HTTP"), HasSubstr("Host: 127.0.0.1:728"))));

    m_client.routeToSocket(728, "");
    EXPECT_FALSE(fetch({.url = "http://127.0.0.1:728/b"}).succeeded);
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(Http, ASilentServerTimesOutAndDoesNotHoldUpQuitting)
{
    const ScriptedServer silent(std::nullopt);
    const auto start = std::chrono::steady_clock::now();
    m_client.setTimeout(20ms);
    EXPECT_FALSE(fetch({.url = urlOf(silent)}).succeeded);
    {
        // Destroyed with five requests unanswered: the destructor must not wait for replies that
        // never come, and completed must not run, as nobody polls.
        HttpClient quitting;
        for (int count = 0; count < 5; ++count)
            quitting.send({.url = urlOf(silent), .completed = [](const auto&) { ADD_FAILURE(); }});
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(SimulatedTime, EachReplyArrivesInTheNextFrameButNotInTheBackground)
{
    const ScriptedServer server(ScriptedServer::ok("hello"));
    Runtime runtime({.simulated = true});
    wallClock().set(100);
    int replies = 0;
    std::function<void(const HttpResponse&)> askAgain = [&](const HttpResponse&) {
        ++replies;
        http().send({.url = urlOf(server), .completed = askAgain});
    };
    http().send({.url = urlOf(server), .completed = askAgain});
    for (int frame = 0; frame < 30; ++frame)
        runtime.frame();
    // Each of the 30 frames delivers one reply, whose callback sends the next request, while the
    // clock moves by 30 / 60 s from 100 to 100.5.
    EXPECT_EQ(replies, 30);
    EXPECT_NEAR(wallClock().preciseSeconds(), 100.5, 1e-4);

    director().stopFrames();
    runtime.frame();
    // The last reply asked again, so one request is outstanding here and must stay undelivered
    // while frames are stopped.
    EXPECT_EQ(replies, 30);
}

} // namespace
