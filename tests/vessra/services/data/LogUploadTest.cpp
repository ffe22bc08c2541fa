#include "LoggedIn.h"
#include "engine/core/ThreadPool.h"
#include "engine/storage/Folders.h"
#include "support/FullDisk.h"
#include "vessra/services/logs/LogSender.h"

#include <fmt/format.h>

#include <sstream>

namespace Corvana::Vessra
{
namespace
{

using Engine::Console;
using testing::ElementsAre;
using testing::HasSubstr;

class LogUpload : public Testing::LoggedIn
{
protected:
    static constexpr auto PATH = "log/batch";

    LogUpload() { Console::PrintFrom(Engine::LogChannel::Error); }

    bool Send() const { return Testing::Await(context->LogReporter().SendAsync(), Engine::Seconds::zero()); }

    /// Sends records of the given lengths, and tells how many each portion held.
    std::vector<std::size_t> Portions(std::initializer_list<std::size_t> lengths, bool accepted = true)
    {
        std::stringstream file;
        for (const std::size_t length : lengths)
            file << R"({"msg":")" << std::string(length, 'x') << "\"}\n";
        const std::size_t before = backend.WebRequests(PATH).size();
        const LogSender sender(context.get());
        EXPECT_EQ(Testing::Await(sender.SendAsync(file), Engine::Seconds::zero()), accepted);

        std::vector<std::size_t> counts;
        for (const auto& request : backend.WebRequests(PATH))
            counts.push_back(Engine::Json::parse(request.body).at("list").size());
        counts.erase(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(before));
        return counts;
    }

    static auto LogFileCount()
    {
        return std::ranges::distance(std::filesystem::directory_iterator(Engine::Folders::Temporary()));
    }
};

TEST_F(LogUpload, RecordsAreAsciiJsonAndSentOnce)
{
    Console::Warning(std::string("\"\\\b\t\n\f\r\0\a\x7F", 10) + "é😀\xFF");
    ASSERT_TRUE(Send());
    ASSERT_TRUE(Send());

    const auto requests = backend.WebRequests(PATH);
    ASSERT_EQ(requests.size(), 2u);
    const auto header =
        fmt::format(R"({{"connectionID":{},"userID":1,"version":)", *context->Communicator().ConnectionId());
    EXPECT_THAT(requests[0].body, testing::StartsWith(header));
    EXPECT_THAT(
        requests[0].body,
        HasSubstr(
            R"(,"level":"Warning","msg":"\"\\\b\t\n\f\r\u0000\u0007\u007f\u00e9\ud83d\ude00\ufffd","stack":""})"));
    EXPECT_THAT(requests[1].body, testing::Not(HasSubstr("ud83d")));
    EXPECT_EQ(LogFileCount(), 1);
}

TEST_F(LogUpload, NoLineIsLostBetweenPortions)
{
    EXPECT_THAT(Portions({}), ElementsAre());
    EXPECT_THAT(Portions({10, 10, 10}), ElementsAre(3));
    EXPECT_THAT(Portions({300'000, 10}), ElementsAre(1, 1));
    EXPECT_THAT(Portions({100'000, 100'000, 100'000}), ElementsAre(2, 1));
}

TEST_F(LogUpload, LinesOfManyThreadsSurviveAFileSwitch)
{
    constexpr std::size_t THREADS = 4, LINES = 500;
    auto writing = Engine::ThreadPool::Run([] {
        Engine::ThreadPool::ForEach(THREADS, [](std::size_t) {
            for (std::size_t line = 0; line < LINES; ++line)
                Console::Info("from a worker");
        });
    });
    ASSERT_TRUE(Send());
    Testing::Await(std::move(writing), Engine::Seconds::zero());
    ASSERT_TRUE(Send());

    EXPECT_EQ(std::ranges::count_if(backend.UploadedLog(USER),
                                    [](const auto& line) { return line.at("msg") == "from a worker"; }),
              THREADS * LINES);
}

TEST_F(LogUpload, AFailureEndsTheUploadButNotTheRecording)
{
    for (const int status : {500, Backend::WebReply::CUT})
    {
        backend.ClearScript();
        backend.AnswerWeb(PATH, {.status = status});
        EXPECT_THAT(Portions({300'000, 10, 10}, false), ElementsAre(1));
    }
    backend.ClearScript();

    const auto url = context->Config().LogReporterUrl();
    context->Config().SetLogReporterUrl("");
    EXPECT_FALSE(Send());

    context->Config().SetLogReporterUrl(url);
    EXPECT_TRUE(Send());
    EXPECT_THAT(backend.WebRequests(PATH).back().body, HasSubstr("[LogSender] Invalid apiKey or url"));
}

TEST_F(LogUpload, AFullDiskEndsTheRecording)
{
    {
        const Testing::FullDisk fullDisk;
        EXPECT_FALSE(Send());
    }
    EXPECT_TRUE(log.Contains("[LogReporter] IO Error writing to log file: "));
    EXPECT_FALSE(Send());
    EXPECT_EQ(LogFileCount(), 0);
}

TEST_F(LogUpload, DisposalDeletesTheFile)
{
    context->Dispose();
    EXPECT_EQ(LogFileCount(), 0);
    EXPECT_FALSE(Send());
}

TEST_F(LogUpload, AFileThatCannotBeDeletedIsReportedOnce)
{
    const auto file = std::filesystem::directory_iterator(Engine::Folders::Temporary())->path();
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in the way");

    context->Dispose();
    Console::Info("afterwards");

    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("[LogReporter] Failed to delete ")).Times(1));
}

}
}
