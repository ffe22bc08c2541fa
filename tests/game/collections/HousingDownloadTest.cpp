/*
 * Tests how the housing files are fetched, checked, cached and retried. Tests that need bad, slow
 * or changing replies point the game at a loopback server through `UseAddresses`, and the others
 * use the session's own backend. They then open the housing or wait for the download that starts
 * by itself, and judge by requests, log lines, cached files and the screen.
 */
#include "HousingGame.h"
#include "backend/LocalBackend.h"
#include "engine/core/Errors.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "game/meta/housing/HousingView.h"
#include "support/LoopbackHttpServer.h"
#include "support/SentEvents.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>

namespace App
{
namespace
{

using namespace Engine;
using Testing::LoopbackHttpServer;

constexpr const char* FOLDER = "/Android/1.0.0/";

// Throws if the file does not exist, so a misspelt name cannot pass for an empty file.
std::string Served(const std::string& name)
{
    return ReadFile(Folders::Packaged().parent_path() / ("served/housing" + (FOLDER + name))).value();
}

std::vector<std::filesystem::path> CachedFiles()
{
    // With an error code the iterator does not throw on a missing folder but equals the end, so a
    // cache never created counts as empty.
    std::error_code missing;
    return {std::filesystem::directory_iterator(Folders::Persistent() / "bundles", missing), {}};
}

class HousingDownload : public HousingGame
{
protected:
    // The tests call this before they open the housing or wait for a download, so that the first
    // attempt already uses the list.
    void UseAddresses(const std::vector<std::string>& urls)
    {
        session.ChangeSetup().Config["bundlesUrls"] = ToJsonText(urls);
    }

    /// Serves the real files, and `reply` in place of the first of them.
    void ServeAllBut(LoopbackHttpServer::Reply reply)
    {
        // `reply` is captured by value because the server keeps the handler after this function
        // returns.
        server.Handle("/*", [reply](const LoopbackHttpServer::Request& request) {
            const std::string name = request.Path.substr(request.Path.rfind('/') + 1);
            return name == "living.jpg" ? reply : LoopbackHttpServer::Reply{.Body = Served(name)};
        });
    }

    LoopbackHttpServer server;
};

TEST(BundleAddresses, AreAListOfTextsOrNothing)
{
    EXPECT_THAT(DownloadableAssetsService::ParseUrls(R"(["a", "b"])"),
                testing::Optional(testing::ElementsAre("a", "b")));
    // One bad entry or a cut-off end refuses the whole text instead of giving part of a list. An
    // empty list counts as nothing too, and so does a space before the bracket.
    for (const char* text : {"", "[]", "https://a/", R"( ["a"])", R"(["a")", R"(["a", 1])", R"({"a": "b"})"})
        EXPECT_FALSE(DownloadableAssetsService::ParseUrls(text)) << text;
}

TEST(AssetCatalog, RefusesEntriesThatCannotBeCheckedOrWouldLeaveTheCache)
{
    const auto catalog = [](const Json& size, const std::string& digest) {
        return ToJsonText({{"files", {{{"name", "a"}, {"label", "Housing"}, {"size", size}, {"sha256", digest}}}}});
    };
    const std::string digest(64, 'a');
    EXPECT_EQ(AssetCatalog(catalog(1, digest), "", "").Entries().size(), 1u);
    // The digest with "../" still has 3 + 61 = 64 characters, so its length does not give it away
    // and only a check of the characters can refuse it. The size must be a number above zero: the
    // text "1" is refused.
    for (const std::string& text : {std::string(), std::string("[]"), catalog(0, digest), catalog("1", digest),
                                    catalog(1, "../" + digest.substr(3)), catalog(1, "abc")})
        EXPECT_THROW(AssetCatalog(text, "", ""), FormatException) << text;
}

TEST_F(HousingDownload, StartsByItselfAfterAMinute)
{
    // After 58 seconds nothing may have been asked for. The next line allows ten more for the
    // whole download, so the start must fall close to the minute.
    Play("wait-log \"Downloading delay started\"\n advance 58");
    EXPECT_TRUE(session.GetBackend().WebRequests("living.jpg").empty());
    Play("wait-log \"Download succeeded\" 10");
    EXPECT_TRUE(Assets().IsDownloaded());
}

TEST_F(HousingDownload, GoesRoundTheAddressesAndReportsEachFailure)
{
    // One address ends in a slash and the other does not. Both must give paths with a single slash
    // at the join.
    UseAddresses({server.Url("/first"), server.Url("/second/")});
    OpenHousing();
    session.WaitUntil([&] { return server.Requests().size() == 3; }, "three attempts");
    EXPECT_EQ(server.Requests()[0].Path, "/first/Android/1.0.0/living.jpg");
    EXPECT_EQ(server.Requests()[1].Path, "/second/Android/1.0.0/living.jpg");
    // The third attempt is back at the first address, as the list has only two.
    EXPECT_EQ(server.Requests()[2].Path, server.Requests()[0].Path);
    EXPECT_TRUE(Assets().IsDownloadRetrying());
    EXPECT_TRUE(session.Log().Contains("Can't set BundlesPath. Retrying"));
    EXPECT_TRUE(std::ranges::any_of(Testing::SentEvents("Error"), [&](const Json& event) {
        return event.value("url", "") == server.Url("/second/Android/1.0.0");
    }));
}

TEST_F(HousingDownload, AnAttemptBegunDuringTheWaitTakesTheNextAddress)
{
    const std::string whole = Served("living.jpg");
    // Atomic, because the handler need not run on the test's thread.
    std::atomic<int> asked = 0;
    server.Handle("/*", [&](const LoopbackHttpServer::Request& request) -> LoopbackHttpServer::Reply {
        const std::string name = request.Path.substr(request.Path.rfind('/') + 1);
        if (name != "living.jpg")
            return {.Body = Served(name)};
        // The first request fails. The next gets all but the last byte, which keeps that download
        // open until `Release`.
        return asked++ == 0 ? LoopbackHttpServer::Reply{.Status = 500}
                            : LoopbackHttpServer::Reply{.Body = whole, .HeldAfter = whole.size() - 1};
    });
    UseAddresses({server.Url("/first"), server.Url("/second")});

    // The download of its own accord fails, and the player opens the housing before the retry.
    Play("wait-log \"Download failed\" 70");
    OpenHousing();
    session.WaitUntil([&] { return server.Requests().size() == 2; }, "the housing screen's attempt");
    // Lets the retry come due while the housing screen's request is still held. It moves on to the
    // second address but starts no second download, as the log line shows.
    Play("advance 1.2");
    EXPECT_TRUE(Assets().IsDownloadRetrying());
    EXPECT_EQ(DownloadableAssetsService::BundlesPath(), server.Url("/second/Android/1.0.0"));
    EXPECT_TRUE(session.Log().Contains("Download already started"));
    Play("expect-text connection");

    server.Release();
    Play("wait HousingGnome");
    EXPECT_FALSE(Assets().IsDownloadRetrying());
    const auto requests = server.Requests();
    // The held request had gone to the first address before the retry moved on. The files after it
    // are fetched from the second, so one download can span two addresses.
    EXPECT_EQ(requests[1].Path, "/first/Android/1.0.0/living.jpg");
    ASSERT_GT(requests.size(), 2u);
    EXPECT_TRUE(requests.back().Path.starts_with("/second/")) << requests.back().Path;
}

TEST_F(HousingDownload, ASuccessDuringTheWaitEndsTheRetries)
{
    std::atomic<int> asked = 0;
    server.Handle("/*", [&](const LoopbackHttpServer::Request& request) -> LoopbackHttpServer::Reply {
        const std::string name = request.Path.substr(request.Path.rfind('/') + 1);
        if (name == "living.jpg" && asked++ == 0)
            return {.Status = 500};
        return {.Body = Served(name)};
    });
    UseAddresses({server.Url("/first"), server.Url("/second")});

    // The housing screen's own attempt succeeds before the retry is due: another would only load the rooms again.
    Play("wait-log \"Download failed\" 70");
    OpenHousing();
    // The same 1.2 seconds that bring the retry in the test above. Here the address must stay at
    // the first, which shows that the retry was dropped.
    Play("wait-log \"Download succeeded\" 5\n advance 1.2\n wait HousingGnome");
    EXPECT_FALSE(Assets().IsDownloadRetrying());
    EXPECT_EQ(DownloadableAssetsService::BundlesPath(), server.Url("/first/Android/1.0.0"));
}

TEST_F(HousingDownload, KeepsNothingOfABadFileAndRecoversWithTheServer)
{
    const std::string whole = Served("living.jpg");
    std::string altered = whole;
    // Flips a single bit and keeps the size, so only the digest can tell this file from the real
    // one.
    altered[whole.size() / 2] ^= 1;
    UseAddresses({server.Url()});
    OpenHousing();

    for (const LoopbackHttpServer::Reply& reply : std::vector<LoopbackHttpServer::Reply>{
             {.Status = 500, .Body = whole},
             {.Body = "<html>Log in to this network</html>"},
             {.Body = altered},
             {.Body = whole, .CutAfter = 1000},
             {.Body = whole, .CutAfter = 1000, .AnnouncesLength = false},
         })
    {
        ServeAllBut(reply);
        const std::size_t asked = server.Requests().size();
        // An attempt asks again only after the one before has failed. The second new request
        // therefore shows that a whole attempt with this reply is over, and the cache can be
        // looked at.
        session.WaitUntil([&] { return server.Requests().size() >= asked + 2; }, "an attempt to fail");
        EXPECT_THAT(CachedFiles(), testing::IsEmpty());
    }
    Play("expect-text connection");

    ServeAllBut({.Body = whole});
    Play("wait HousingGnome");
    EXPECT_FALSE(Assets().IsDownloadRetrying());
}

TEST_F(HousingDownload, ShowsTheProgressOfASlowServerAndLetsThePlayerLeave)
{
    const std::string whole = Served("living.jpg");
    // Holding back the last byte leaves the download unfinished but with progress to show.
    ServeAllBut({.Body = whole, .HeldAfter = whole.size() - 1});
    UseAddresses({server.Url()});
    OpenHousing();
    session.WaitUntil([] { return HousingView::Instance()->property("downloadPercent").toInt() > 0; }, "progress");

    // Both values are exact in binary and fall halfway between two percents: 12.5 shows as 12 and
    // 37.5 as 38, so halves go to the even number.
    HousingView::Instance()->UpdateProgress(0.125f);
    Play("expect-text 12%");
    HousingView::Instance()->UpdateProgress(0.375f);
    Play("expect-text 38%\n back\n wait-gone Housing");

    OpenHousing();
    Play("wait HousingPreloader");
    // Still one request after leaving and coming back: the reopened screen waits for the running
    // download instead of starting another.
    EXPECT_EQ(server.Requests().size(), 1u);
    server.Release();
    Play("wait HousingGnome");
}

TEST_F(HousingDownload, FetchesAgainOnlyWhatWasDamagedOnTheDevice)
{
    OpenHousing();
    Play("wait HousingGnome\n back\n wait-gone Housing");
    const std::string rug = Served("bedroom-rug.png");
    for (const auto& file : CachedFiles())
    {
        // The file is found by its contents, so the test need not know how the cache names it. The
        // damage keeps the length, so a check of the size alone would miss it.
        if (ReadFile(file) == rug)
            ASSERT_TRUE(WriteFileWhole(file, std::string(rug.size(), 'x')));
    }

    OpenHousing();
    Play("wait HousingGnome");
    // Two requests for the rug, the first download and the repair, but one for a file that stayed
    // whole.
    EXPECT_EQ(session.GetBackend().WebRequests("bedroom-rug.png").size(), 2u);
    EXPECT_EQ(session.GetBackend().WebRequests("living.jpg").size(), 1u);
}

TEST_F(HousingDownload, ClearingTheDataDeletesTheFilesAndHousingFetchesThemAgain)
{
    Play("config is_live false");
    OpenHousing();
    Play("wait HousingGnome\n back\n wait-gone Housing");
    ASSERT_THAT(CachedFiles(), testing::Not(testing::IsEmpty()));
    // Counted before the data is cleared, to compare with what comes back.
    const std::size_t files = CachedFiles().size();

    Play("wait ClearDataButton\n tap ClearDataButton");
    EXPECT_FALSE(Assets().IsDownloaded());
    // The housing is not opened here, so the files must come again without the player asking for
    // them.
    session.WaitUntil([] { return Assets().IsDownloaded(); }, "the files to come again");
    EXPECT_EQ(CachedFiles().size(), files);
    EXPECT_EQ(session.GetBackend().WebRequests("living.jpg").size(), 2u);
    OpenHousing();
    Play("wait HousingGnome");
}

}
}
