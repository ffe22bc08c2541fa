/*
 * Checks SystemHttpClient against a local server that records what it receives and can hold back
 * its answers. A case sets the served response, sends a request and awaits it, then looks at the
 * response or at the recorded request. An HTTP error status comes back as a response, while a
 * failed connection, a time-out or an oversized body comes back as an exception.
 */
#include "engine/core/Errors.h"
#include "framework/util/http/SystemHttpClient.h"
#include "support/Environment.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/Stepping.h"

#include <gmock/gmock.h>

namespace Corvana::Framework
{
namespace
{

using namespace std::literals;
using Testing::Await;

class HttpClient : public testing::Test
{
protected:
    // The two default headers as the server receives them; "-" for one that is missing.
    std::string SentHeaders()
    {
        // The headers can only be seen from the server's side, so a real request is made first and
        // the last recorded one is read.
        Await(client.Get(server.Url()));
        const auto headers = server.Requests().back().Headers;
        const auto value = [&](const char* name) { return headers.contains(name) ? headers.at(name) : "-"; };
        return value("authorization") + "|" + value("deviceid");
    }

    Testing::LoopbackHttpServer server;
    SystemHttpClient client;
};

TEST_F(HttpClient, ReplacesAndRemovesItsDefaultHeaders)
{
    // The second round must replace the first values; appending them would leave both in the
    // header.
    for (const auto* suffix : {"1", "2"})
    {
        client.SetAuthToken("t"s + suffix);
        client.SetPersistentClientId("d"s + suffix);
    }
    EXPECT_EQ(SentHeaders(), "Bearer t2|d2");
    client.SetAuthToken("");
    EXPECT_EQ(SentHeaders(), "-|d2");
    client.SetAuthToken("t3");
    client.SetPersistentClientId("");
    EXPECT_EQ(SentHeaders(), "Bearer t3|-");
    client.SetPersistentClientId("d4");
    client.Reset();
    EXPECT_EQ(SentHeaders(), "-|-");
}

TEST_F(HttpClient, NeitherSendsNorLogsATokenWithControlCharacters)
{
    const Testing::LogCapture log;
    client.SetAuthToken("earlier");
    // The line break would start a second header. Refusing the token also drops "earlier", so the
    // client goes on without any token instead of with an outdated one.
    client.SetAuthToken("secret\r\nDeviceID: forged");
    // The s suffix keeps the text past its zero character; a plain literal would end at "a" and
    // hold nothing to refuse.
    client.SetPersistentClientId("a\0b"s);

    EXPECT_EQ(SentHeaders(), "-|-");
    // One warning for each of the two refused values.
    EXPECT_EQ(log.Warnings().size(), 2u);
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(HttpClient, NamesTheStatusOfAFailureAndKeepsItsBody)
{
    // Any status from 200 to 299 is meant to pass, hence the 299. A status without a name, such as
    // 499, has its number repeated in the name's place.
    const std::pair<int, std::optional<std::string>> cases[] = {{200, std::nullopt},
                                                                {299, std::nullopt},
                                                                {404, "404 NotFound"},
                                                                {503, "503 ServiceUnavailable"},
                                                                {499, "499 499"}};
    for (const auto& [status, error] : cases)
    {
        server.Serve("/", {status, "body"});
        const auto response = Await(client.Get(server.Url()));
        EXPECT_EQ(response->ResponseCode(), status);
        EXPECT_EQ(response->IsSuccess(), !error);
        EXPECT_EQ(response->Error(), error);
        EXPECT_EQ(Await(response->GetBinaryContentAsync()), Engine::ToBytes("body"));
    }
}

TEST_F(HttpClient, DecodesTextByCharsetThenByMarkThenAsUtf8)
{
    // A known charset decides first, then a byte order mark, then UTF-8; an unknown charset falls
    // through to the mark. FF FE 00 00 marks UTF-32 but begins like the UTF-16 mark, so the longer
    // one has to be tried first. In the seventh row a lone low surrogate (DC00) and a leftover odd
    // byte each become U+FFFD. The last row is long enough to show that size does not change the
    // result.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"text/plain", "\xC3\xA9", "é"},
        {"text/plain; Charset=\"ISO-8859-1\"", "\xE9", "é"},
        {"text/plain; charset=utf-8", "\xEF\xBB\xBF\xC3\xA9", "é"},
        {"text/plain; charset=unheard-of", "\xFF\xFE\xE9\0"s, "é"},
        {"text/plain", "\xFE\xFF\0\xE9"s, "é"},
        {"text/plain", "\xFF\xFE\0\0\xE9\0\0\0"s, "é"},
        {"text/plain", "\xFF\xFE\0\xDC\xE9\0\x41"s, "\uFFFDé\uFFFD"},
        {"text/plain; charset=latin1", std::string(10'000, 'x'), std::string(10'000, 'x')},
    };
    for (const auto& [type, body, text] : cases)
    {
        server.Serve("/", {.Body = body, .Headers = {{"Content-Type", type}}});
        EXPECT_EQ(Await(Await(client.Get(server.Url()))->GetStringContentAsync()), text) << type;
    }
}

TEST_F(HttpClient, ATimeOutIsACancellationOfThatRequestAlone)
{
    // Held answers keep the POST open while the GET runs out of its 20 ms, so the POST's later
    // success shows that the time-out touched one request alone.
    server.Serve("/*", {.Status = 204, .Held = true});
    auto post = client.PostJson(server.Url("/post"), R"({"name":"Жанна"})");

    EXPECT_THROW(Await(client.Get(server.Url("/get"), 20ms)), Engine::OperationCanceledException);
    // A failure to connect has to stay distinct from a cancellation, so it is a different
    // exception type.
    EXPECT_THROW(Await(client.Get(server.UnreachableUrl())), Engine::HttpError);

    server.Release();
    EXPECT_TRUE(Await(std::move(post))->IsSuccess());
    // Kept in a named variable because the reference found below points into it.
    const auto requests = server.Requests();
    // Searched by method because the GET is recorded too and its place relative to the POST is not
    // fixed.
    const auto& received = *std::ranges::find(requests, "POST", &Testing::LoopbackHttpServer::Request::Method);
    EXPECT_EQ(received.Body, R"({"name":"Жанна"})");
    EXPECT_EQ(received.Headers.at("content-type"), "application/json; charset=utf-8");
}

TEST_F(HttpClient, FailsARequestWhoseBodyIsOverTheCap)
{
    const Testing::ScopedSettings capped({{"http", {{"maxBodyBytes", 100}}}});
    // An announced length can be refused before the body is read; without one the client has to
    // count the bytes as they arrive. Both ways, 100 bytes pass and 101 fail.
    for (const bool announced : {true, false})
    {
        server.Serve("/", {.Body = std::string(100, 'x'), .AnnouncesLength = announced});
        EXPECT_TRUE(Await(client.Get(server.Url()))->IsSuccess());
        server.Serve("/", {.Body = std::string(101, 'x'), .AnnouncesLength = announced});
        EXPECT_THAT([&] { Await(client.Get(server.Url())); },
                    testing::Throws<Engine::HttpError>(
                        testing::Property(&Engine::HttpError::Why, Engine::HttpError::Reason::BodyTooLarge)))
            << "announced " << announced;
    }
}

TEST_F(HttpClient, DestroyingTheClientCancelsItsRequests)
{
    server.Serve("/", {.Held = true});
    // The client is a temporary and is gone at the end of this statement. The held answer makes
    // sure that the request is still open at that moment.
    auto request = DefaultHttpClientFactory().CreateHttpClient()->Get(server.Url());
    EXPECT_THROW(Await(std::move(request)), Engine::OperationCanceledException);
}

}
}
