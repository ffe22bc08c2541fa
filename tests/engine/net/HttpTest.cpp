/*
 * Sends requests through the HTTP client to small servers inside the test process and checks the
 * answers, the reasons for failure and what the servers received. The transfer goes on by itself,
 * but the task of a request ends only in a frame, so the cases step frames while they wait.
 * Servers can hold, cut or redirect a reply, which stages slow and broken connections without
 * outside help.
 */
#include "engine/net/Http.h"

#include "engine/core/Errors.h"
#include "engine/storage/BuildSettings.h"
#include "support/Environment.h"
#include "support/LoopbackHttpServer.h"
#include "support/Stepping.h"

#include <gmock/gmock.h>

#include <thread>

namespace Engine
{
namespace
{

using Testing::Await;
using Testing::LoopbackHttpServer;
using Testing::StepUntil;
using Reason = HttpError::Reason;

// Gives the reason a request failed, or nothing if it got a response of any status. An exception
// of another type passes through and fails the case.
std::optional<Reason> FailureOf(HttpRequest request)
{
    auto task = Http::Send(std::move(request));
    EXPECT_FALSE(task.IsDone()) << "a request ends in a later frame";
    try
    {
        Await(std::move(task));
        return std::nullopt;
    }
    catch (const HttpError& error)
    {
        return error.Why();
    }
}

TEST(Http, CarriesLargeBinaryBodiesBothWays)
{
    LoopbackHttpServer server;
    server.Handle("/echo", [](const auto& request) { return LoopbackHttpServer::Reply{201, request.Body}; });
    // Zero bytes up to a final 0xFF: treated as a C string, this body would end before its first
    // byte.
    std::string body(2'000'000, '\0');
    body.back() = '\xFF';

    const auto response = Await(Http::Send({.Url = server.Url("/echo?a=b c%21"), .Body = body}));

    EXPECT_EQ(response.Status, 201);
    EXPECT_TRUE(AsText(response.Body) == body);
    // The blank is escaped, while the %21 that was already escaped is not escaped again.
    EXPECT_EQ(server.Requests().at(0).Query, "a=b%20c%21");
}

TEST(Http, SaysWhyThereIsNoResponse)
{
    LoopbackHttpServer server;
    server.Serve("/silent", {.Held = true});
    server.Serve("/cut", {.Body = "abcdef", .CutAfter = 3});
    server.Serve("/to-file", {.Status = 302, .Headers = {{"Location", "file:///etc/hostname"}}});
    server.Serve("/circle", {.Status = 302, .Headers = {{"Location", "/circle"}}});

    // A redirect is held to the same schemes as the first address, so one to a file is refused
    // like a direct request for it. Line breaks in an address or a header value are refused
    // because they would start a header of their own.
    const std::pair<HttpRequest, Reason> cases[] = {
        {{LoopbackHttpServer::UnreachableUrl()}, Reason::Connection},
        {{"https://backend.invalid/"}, Reason::Connection},
        {{server.Url("/cut")}, Reason::Connection},
        {{server.Url("/circle")}, Reason::Connection},
        {{.Url = server.Url("/silent"), .Timeout = 20ms}, Reason::Timeout},
        {{""}, Reason::InvalidRequest},
        {{"file:///etc/hostname"}, Reason::InvalidRequest},
        {{server.Url("/to-file")}, Reason::InvalidRequest},
        {{server.Url("/a\r\nX-Injected: 1")}, Reason::InvalidRequest},
        {{server.Url(), {{"Name", "a\r\nX-Injected: 1"}}}, Reason::InvalidRequest},
    };
    for (const auto& [request, reason] : cases)
        EXPECT_EQ(FailureOf(request), reason) << request.Url;
    // Requests that failed, even the one whose reply is still held, must leave nothing running.
    EXPECT_TRUE(Http::IsIdle());
}

TEST(Http, CapsTheBodyWhetherOrNotItsLengthIsAnnounced)
{
    // The limit is inclusive: 1000 bytes pass and 1001 do not. Without an announced length the
    // excess shows only as the body arrives.
    const Testing::ScopedSettings capped({{"http", {{"maxBodyBytes", 1000}}}});
    LoopbackHttpServer server;
    for (const bool announced : {true, false})
    {
        server.Serve("/", {.Body = std::string(1000, 'x'), .AnnouncesLength = announced});
        EXPECT_EQ(FailureOf({server.Url()}), std::nullopt);
        server.Serve("/", {.Body = std::string(1001, 'x'), .AnnouncesLength = announced});
        EXPECT_EQ(FailureOf({server.Url()}), Reason::BodyTooLarge);
    }
}

TEST(Http, FollowsARedirectButKeepsTheTokenFromAnotherServer)
{
    LoopbackHttpServer first;
    LoopbackHttpServer second;
    first.Serve("/", {.Status = 302, .Headers = {{"Location", second.Url("/moved")}}});
    second.Serve("/moved", {.Body = "here"});

    EXPECT_EQ(Await(Http::Send({first.Url(), {{"Authorization", "Bearer secret"}}})).Body, ToBytes("here"));
    // The token was meant for the first server and must not travel along with the redirect.
    EXPECT_FALSE(second.Requests().at(0).Headers.contains("authorization"));
}

TEST(Http, ReportsProgressAndServesOthersMeanwhile)
{
    LoopbackHttpServer server;
    server.Serve("/slow", {.Body = std::string(400, 'x'), .HeldAfter = 100});
    const auto progress = std::make_shared<std::atomic<float>>();

    auto slow = Http::Send({.Url = server.Url("/slow"), .Progress = progress});
    // 100 of 400 bytes is 0.25, which a float holds exactly, so comparing with == works.
    ASSERT_TRUE(StepUntil([&] { return *progress == 0.25f; }));
    // No reply is set up for this path, hence 404. The answer arrives while the slow one is still
    // held, so requests do not queue behind each other.
    EXPECT_EQ(Await(Http::Send({server.Url("/other")})).Status, 404);
    EXPECT_FALSE(Http::IsIdle());

    server.Release();
    EXPECT_EQ(Await(std::move(slow)).Body.size(), 400u);
    EXPECT_EQ(*progress, 1);
}

TEST(Http, EndsOnAStopOrWithItsTask)
{
    LoopbackHttpServer server;
    server.Serve("/*", {.Held = true});
    std::stop_source stop;
    auto stopped = Http::Send({server.Url("/a")}, stop.get_token());
    auto dropped = Http::Send({server.Url("/b")});
    // Both requests must have reached the server first, or the case would end requests that never
    // started.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2; }));

    // Replacing the task destroys it, and that alone has to end its request.
    dropped = {};
    stop.request_stop();
    EXPECT_THROW(Await(std::move(stopped)), OperationCanceledException);
    // The token has already been stopped, so this request must not reach the server, whose count
    // stays at two.
    EXPECT_THROW(Await(Http::Send({server.Url("/c")}, stop.get_token())), OperationCanceledException);
    EXPECT_TRUE(Http::IsIdle());
    EXPECT_EQ(server.Requests().size(), 2u);
}

}
}

// Whoever steps the frames waits for the network first, so an answer must not need a frame in order to count.
TEST(HttpIdleness, ReturnsBeforeTheAnswerIsTaken)
{
    Testing::LoopbackHttpServer server;
    const auto request = Engine::Http::Send({server.Url("/missing")});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // No frame is stepped in this loop, so the client has to become idle through the network
    // alone. The deadline turns a hang into a failed check.
    while (!Engine::Http::IsIdle() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();

    EXPECT_TRUE(Engine::Http::IsIdle());
    EXPECT_FALSE(request.IsDone());
}
