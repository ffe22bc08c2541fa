/*
 * Checks the reading of packaged files: joining paths, loading the catalogue that lists the files,
 * and reading text or bytes. The fixture points the global packaged folder at a temporary one and
 * puts the former back afterwards. StreamingAssetsReader keeps static state and loads over frames,
 * so cases either await it or advance the frame loop, and the fixture resets it after each case.
 */
#include "engine/core/Scope.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "framework/util/files/AndroidStreamingAssetsReader.h"
#include "framework/util/files/PathUtil.h"
#include "framework/util/files/StreamingAssetsReader.h"
#include "framework/util/files/TextFileLoader.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Corvana::Framework
{
namespace
{

using Testing::Await;
using testing::ElementsAre;
using testing::StartsWith;

// The members outlive the destructor's body, so the folder and the log still exist while pending
// loads are ended there.
class PackagedFiles : public testing::Test
{
protected:
    PackagedFiles() { Engine::Folders::SetPackaged(folder.Path()); }
    ~PackagedFiles() override
    {
        // Ends a catalogue load that the facade may have started, whose callback may use what the case has left.
        Engine::Scope::Global().Clear();
        StreamingAssetsReader::Reset();
        Engine::Folders::SetPackaged(packaged);
    }

    void Package(const char* name, std::string_view content)
    {
        // ASSERT_TRUE returns from this helper alone and not from the calling case, which goes on
        // but is marked as failed.
        ASSERT_TRUE(Engine::WriteFileWhole(folder / name, content));
    }

    // Initialised before the constructor's body runs, so it holds the folder from before the
    // switch.
    const std::filesystem::path packaged = Engine::Folders::Packaged();
    Testing::TempFolder folder;
    Testing::LogCapture log;
};

TEST(PathUtil, JoinsUnlessThePathIsFullAlready)
{
    // A path that already starts with the root, or is absolute, is returned unchanged: "r" and
    // "r/a" give "r/a", not "r/r/a". An empty path gives the root without a trailing slash.
    const std::array<const char*, 3> cases[] = {{"/r", "t/a", "/r/t/a"}, {"/r/", "a", "/r/a"}, {"r", "r/a", "r/a"},
                                                {"/r", "/x", "/x"},      {"/r", "", "/r"},     {"", "a", "a"}};
    for (const auto& [root, path, full] : cases)
        EXPECT_EQ(PathUtil::GetFullPath(root, path), full);
}

TEST_F(PackagedFiles, TheCatalogueHoldsTheTrimmedLines)
{
    // Holds a byte order mark, both kinds of line end, an empty line and a stray carriage return.
    // None of them may end up in an entry or add one.
    Package("__catalog__.txt", "\xEF\xBB\xBF b \r\n\n \t\ra\nc");
    AndroidStreamingAssetsReader reader;
    Await(reader.Initialize(folder.Path()));
    EXPECT_THAT(*reader.Catalog(), ElementsAre("b", "a", "c"));
}

TEST_F(PackagedFiles, EarlyCallersShareOneLoadEvenOfAnEmptyCatalogue)
{
    Package("__catalog__.txt", "");
    int calls = 0;
    // Adds 100 if it runs before the reader calls itself initialised, so a sum of 2 proves two
    // calls that both came after the load.
    const auto callback = [&] { calls += StreamingAssetsReader::IsInitialized() ? 1 : 100; };
    StreamingAssetsReader::Initialize(callback);
    StreamingAssetsReader::Initialize(callback);
    EXPECT_EQ(calls, 0);

    Engine::FrameLoop::Advance(std::chrono::seconds(1));
    EXPECT_EQ(calls, 2);
    // Once loaded, the callback runs inside the call, with no frame in between.
    StreamingAssetsReader::Initialize(callback);
    EXPECT_EQ(calls, 3);
    // A single entry for two callers means a single load. The empty catalogue is reported as an
    // error but still counts as loaded, so callers are not left waiting.
    EXPECT_THAT(log.Errors(), ElementsAre("[AndroidStreamingAssetsReader] StreamingAssets catalog is empty: " +
                                          (folder / "__catalog__.txt").string()));
}

TEST_F(PackagedFiles, AResetLetsALoadUnderWayEndAndTheNextUseLoadAgain)
{
    Package("__catalog__.txt", "a");
    int calls = 0;
    StreamingAssetsReader::Initialize([&] { ++calls; });
    // The waiting callback is still called once, but the load it waited for must not mark the
    // reader as initialised after the reset.
    StreamingAssetsReader::Reset();
    EXPECT_FALSE(StreamingAssetsReader::IsInitialized());
    Engine::FrameLoop::Advance(std::chrono::seconds(1));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(StreamingAssetsReader::IsInitialized());

    StreamingAssetsReader::Initialize([&] { ++calls; });
    Engine::FrameLoop::Advance(std::chrono::seconds(1));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(StreamingAssetsReader::IsInitialized());
}

TEST_F(PackagedFiles, AFailedReadIsLoggedButAStoppedOneIsNot)
{
    Package("__catalog__.txt", "tables/a.json");
    Package("tables/a.json", "{}");
    // Works without a call to Initialize beforehand.
    EXPECT_EQ(Await(StreamingAssetsReader::ReadTextAsync("tables/a.json")), "{}");

    std::stop_source stop;
    auto stopped = StreamingAssetsReader::ReadBytesAsync("tables/a.json", stop.get_token());
    // Stopping gives an empty result like a failure does, so the log is the only place where the
    // two differ.
    stop.request_stop();
    EXPECT_EQ(Await(std::move(stopped)), std::nullopt);
    EXPECT_EQ(Await(StreamingAssetsReader::ReadTextAsync("missing")), std::nullopt);
    // Exactly one entry, for the missing file; the stopped read left none.
    EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("[AndroidStreamingAssetsReader] Failed to read file '" +
                                                     (folder / "missing").string() + "': ")));
}

TEST_F(PackagedFiles, TheTextLoaderFailsOnlyForAMissingPackagedFile)
{
    Package("a.txt", "\xEF\xBB\xBFtext");
    EXPECT_EQ(Await(TextFileLoader::ReadTextFromFile(folder / "a.txt")), "text");
    EXPECT_EQ(Await(TextFileLoader::ReadTextFromStreamingAssets(folder / "a.txt")), "text");
    EXPECT_EQ(Await(TextFileLoader::ReadTextFromFile(folder / "missing")), std::nullopt);
    // A folder can't be read as text and gives an empty result, as a missing file does.
    EXPECT_EQ(Await(TextFileLoader::ReadTextFromFile(folder.Path())), std::nullopt);
    // A packaged file is expected to exist, so here its absence is an exception.
    EXPECT_THROW(Await(TextFileLoader::ReadTextFromStreamingAssets(folder / "missing")), std::runtime_error);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

}
}
