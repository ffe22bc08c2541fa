/*
 * Loads tables from a temporary package, a cache folder and a scripted backend, and checks which
 * of them supplied the rows and what was reported. The fixture writes the package and registers
 * itself as the analytics tracker, so events can be compared as well as rows. A test prepares its
 * sources, calls Load, which replaces the tables object but keeps cache and backend, and then
 * often ExpectLevels. Packaged folder, versioning mode and tracker outlive a fixture, so the
 * destructor sets them again.
 */
#include "engine/net/Compression.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "framework/util/files/StreamingAssetsReader.h"
#include "support/FullDisk.h"
#include "support/InstalledServices.h"
#include "support/LogCapture.h"
#include "support/PatientBackend.h"
#include "vessra/api/tables/VessraTables.h"
#include "vessra/core/config/TablesConfig.h"
#include "vessra/core/services/DefaultVessraServicesFactory.h"
#include "vessra/core/services/IVessraAnalyticsService.h"
#include "vessra/core/services/IVessraCommunicatorAnalyticsTracker.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/tables/TableCache.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Corvana::Vessra::Api
{
namespace
{

using enum TablesConfig::VersionsResolution;
using enum VessraTableBase::LoadingLocation;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Each source's copy has its own number of balls, so a row tells where it came from.
constexpr int PACKAGED = 30, SERVED = 31, CACHED = 32;

// The one row has id 1, the key that ExpectLevels looks up. Content(30) gives
// {"list":[{"id":1,"balls":30}]}.
Engine::Json Content(int balls)
{
    return {{"list", {{{"id", 1}, {"balls", balls}}}}};
}

std::string File(int balls)
{
    return std::string(Engine::AsText(Engine::Gzip(Engine::AsBytes(Content(balls).dump()))));
}

/// Version 5 of both tables is packaged, and the backend publishes nothing yet.
class TablesLoading : public testing::Test, IVessraCommunicatorAnalyticsTracker
{
protected:
    TablesLoading()
    {
        Engine::Folders::SetPackaged(package.Path());
        Framework::StreamingAssetsReader::Reset();
        // Besides the two real tables the list has "old", which has no file here, an entry without
        // a version and one that is no object. Loads from this package thereby also show that such
        // entries do not spoil the others.
        Write(package / "vessra_tables.json",
              R"({"tables":[{"name":"Levels","version":5},{"name":"Levels2","version":5},
                                                            {"name":"old","version":5},{"name":"Levels"},7]})");
        Write(package / "5_levels.jsongz", File(PACKAGED));
        Write(package / "5_levels2.jsongz", File(PACKAGED));
        VessraServices::Analytics().SetTracker(this);
        backend.MakeConfig();
        TablesConfig::SetVersioning(Default);
    }

    ~TablesLoading() override
    {
        VessraServices::Analytics().SetTracker(nullptr);
        TablesConfig::SetVersioning(Default);
        Engine::Folders::SetPackaged(packaged);
        Framework::StreamingAssetsReader::Reset();
    }

    // ASSERT_TRUE returns from this function only, so the failure is recorded but the calling test
    // goes on. It needs a void function, which rules out using it directly in the constructor.
    static void Write(const std::filesystem::path& file, std::string_view content)
    {
        ASSERT_TRUE(Engine::WriteFileWhole(file, content));
    }

    void Publish(std::int64_t version)
    {
        backend.SetTable("Levels", version, Content(SERVED));
        backend.SetTable("Levels2", version, Content(SERVED));
    }

    /// A fresh start of the game.
    VessraTables& Load()
    {
        events.clear();
        tables.emplace();
        Testing::Await(tables->Load());
        return *tables;
    }

    void ExpectLevels(VessraTableBase::LoadingLocation location, int balls)
    {
        ASSERT_TRUE(tables->Loaded());
        EXPECT_EQ(tables->Levels().LoadedFrom(), location);
        EXPECT_EQ(tables->Levels()[1]->balls, balls);
    }

    static std::vector<std::string> CachedFiles()
    {
        std::vector<std::string> names;
        for (const auto& file : TableCache::Files())
            names.push_back(file.filename());
        return names;
    }

    const std::filesystem::path packaged = Engine::Folders::Packaged();
    const Testing::InstalledServices services;
    Testing::TempStorage storage;
    Testing::TempFolder package;
    Testing::PatientBackend backend;
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the backend and the temporary folders still
    // exist.
    std::optional<VessraTables> tables;

private:
    bool IsInitialized() const override { return true; }
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    bool CheckErrorCodeTracking(const std::string&, const std::string&) override { return true; }
    void TrackError(const std::string& name, const std::exception_ptr&, const Engine::Json&) override
    {
        events.push_back(name);
    }
    void TrackEvent(const std::string& name, const Engine::Json& properties) override
    {
        events.push_back(properties.value("event_type", name));
    }
};

TEST_F(TablesLoading, ComesFromTheNetworkThenTheCacheThenThePackage)
{
    Publish(7);
    Load();
    ExpectLevels(Network, SERVED);
    EXPECT_THAT(events, ElementsAre("TablesLoader - Loaded"));
    EXPECT_THAT(CachedFiles(), UnorderedElementsAre("7_Levels.json.gz", "7_Levels2.json.gz"));

    Load();
    ExpectLevels(Cache, SERVED);
    EXPECT_EQ(backend.WebRequests("7_Levels.json.gz").size(), 1u);

    // Without a versions list the loader falls back to the packaged version 5, so the version 7
    // cached by the first load is passed over.
    backend.Stop();
    Load();
    ExpectLevels(BuiltIn, PACKAGED);
    EXPECT_THAT(events, ElementsAre("Tables - LoadVersion Failed", "TablesLoader - Loaded"));
}

TEST_F(TablesLoading, ForcingOneSideNeverUsesTheOther)
{
    // Levels2 stays unpublished, so the forced external load below must fail although the package
    // has that table.
    backend.SetTable("Levels", 7, Content(SERVED));

    TablesConfig::SetVersioning(ForceBuiltIn);
    Load();
    ExpectLevels(BuiltIn, PACKAGED);
    EXPECT_THAT(backend.WebRequests(), IsEmpty());

    TablesConfig::SetVersioning(ForceExternal);
    EXPECT_FALSE(Load().Loaded());
    EXPECT_THAT(events, ElementsAre("Tables - Failed to load table 'Levels2'", "TablesLoader - Failed"));
}

TEST_F(TablesLoading, AFailedPassIsRepeatedOnThePackagedVersionsAndKeepsTheCache)
{
    Publish(7);
    Write(TableCache::GetCachePath("Levels", 6), File(CACHED));
    // The bad body is fetched three times before the pass gives up, and is not stored. The next
    // pass wants version 5, so the cached version 6 is neither used nor deleted.
    backend.AnswerWeb("7_Levels.json.gz", {.body = "not a table"});
    const Testing::LogCapture log;

    Load();

    ExpectLevels(BuiltIn, PACKAGED);
    EXPECT_EQ(backend.WebRequests("7_Levels.json.gz").size(), 3u);
    EXPECT_TRUE(log.Contains("Failed to parse table - Levels"));
    EXPECT_THAT(events, ElementsAre("Tables - Failed to load table 'Levels'", "TablesLoader - Loaded"));
    EXPECT_THAT(CachedFiles(), testing::Contains("6_Levels.json.gz"));
    EXPECT_THAT(CachedFiles(), testing::Not(testing::Contains("7_Levels.json.gz")));
}

TEST_F(TablesLoading, ADamagedCacheFileGivesWayToTheNextSource)
{
    const Testing::LogCapture log;
    // Published and packaged versions agree, so once the damaged file is deleted the package
    // supplies version 5 without anything new being cached.
    Publish(5);
    Write(TableCache::GetCachePath("Levels", 5), "damaged");
    Load();
    ExpectLevels(BuiltIn, PACKAGED);
    EXPECT_TRUE(log.Contains("Failed to read file - Levels"));
    EXPECT_THAT(CachedFiles(), IsEmpty());

    // Version 7 is not packaged, so the network is next. Its first reply fails, the retry
    // succeeds, and the last load shows that a good copy has replaced the damaged file.
    Publish(7);
    Write(TableCache::GetCachePath("Levels", 7), "damaged");
    backend.AnswerWeb("7_Levels.json.gz", {.status = 500}, 1);
    Load();
    ExpectLevels(Network, SERVED);
    EXPECT_TRUE(log.Contains("Retry #1 to load table - Levels"));
    Load();
    ExpectLevels(Cache, SERVED);
}

TEST_F(TablesLoading, ACacheFileThatCannotBeOpenedFailsOnlyTheCache)
{
    const auto file = TableCache::GetCachePath("Levels", 5);
    Write(file, File(CACHED));
    std::filesystem::resize_file(file, Engine::MAX_FILE_SIZE + 1);
    // ForceBuiltIn fixes the version, not the place: a cached copy of the packaged version 5 still
    // counts, as CallersShareOneLoadThatOnlyARestartReplaces shows.
    TablesConfig::SetVersioning(ForceBuiltIn);

    Load();

    ExpectLevels(BuiltIn, PACKAGED);
}

TEST_F(TablesLoading, AFullDiskCostsOnlyTheCachedCopy)
{
    Publish(7);
    const Testing::FullDisk fullDisk;

    Load();

    ExpectLevels(Network, SERVED);
    EXPECT_TRUE(std::filesystem::is_empty(TableCache::GetCacheDirectoryPath()));
}

TEST_F(TablesLoading, StaleCacheFilesAreRemoved)
{
    const auto folder = TableCache::GetCacheDirectoryPath();
    // The package lists "old" at version 5, so 3_Old.json.gz is outdated although its case
    // differs, while 5_old.json.gz is current. The last name has no version number at all.
    for (const char* name : {"3_Old.json.gz", "5_old.json.gz", "3_Levels.json.gz", "7_Levels.json.gz", "x_y.json.gz"})
        Write(folder / name, File(CACHED));

    Load();
    EXPECT_THAT(CachedFiles(),
                UnorderedElementsAre("5_old.json.gz", "3_Levels.json.gz", "7_Levels.json.gz", "x_y.json.gz"))
        << "a failed pass removes only what is older than the package";

    // Once a pass succeeds on version 7, only the files of that version remain, and even
    // x_y.json.gz goes. Levels comes from the file written above; Levels2 is downloaded and
    // cached.
    Publish(7);
    Load();
    ExpectLevels(Cache, CACHED);
    EXPECT_THAT(CachedFiles(), UnorderedElementsAre("7_Levels.json.gz", "7_Levels2.json.gz"));
}

TEST_F(TablesLoading, VersionZeroTakesWhicheverIsCached)
{
    Publish(0);
    // For a published version 0 the cached version 9 will do. Levels2 has no cached file and has
    // to be downloaded.
    Write(TableCache::GetCachePath("Levels", 9), File(CACHED));

    Load();

    ExpectLevels(Cache, CACHED);
    EXPECT_EQ(tables->Levels2().LoadedFrom(), Network);
}

TEST_F(TablesLoading, ABadVersionsListIsAskedForAgainOnlyIfThatMayHelp)
{
    // The number is how many requests the reply leads to. A 404, a "tables" value that is no list
    // and a list without one usable entry are final after one. A server error, a body that is no
    // JSON, a missing "tables" and a version given as text are tried three times.
    const std::pair<Backend::WebReply, std::size_t> cases[] = {
        {{.status = 404}, 1},
        {{.status = 500}, 3},
        {{.body = R"({"tables":5})"}, 1},
        {{.body = "{}"}, 3},
        {{.body = "<html>"}, 3},
        {{.body = R"({"tables":[{"name":"Levels","version":"../../7"}]})"}, 3},
        {{.body = R"({"tables":[{"name":"../Levels","version":7},{"name":"Levels"},null]})"}, 1},
    };
    for (const auto& [reply, requests] : cases)
    {
        SCOPED_TRACE(fmt::format("{} {}", reply.status, reply.body));
        backend.ClearScript();
        backend.AnswerWeb("version.json", reply);
        const std::size_t before = backend.WebRequests().size();

        Load();

        ExpectLevels(BuiltIn, PACKAGED);
        EXPECT_EQ(backend.WebRequests().size() - before, requests);
    }
}

TEST_F(TablesLoading, AVersionsListThatTakesTooLongIsNotAskedForAgain)
{
    const Testing::LogCapture log;
    // The forced timeout of one millisecond ends the wait for a reply that hangs. Running out of
    // time is final, unlike a status of 500.
    backend.AnswerWeb("version.json", {.status = Backend::WebReply::HANG});
    Engine::Timeouts::Force(std::chrono::milliseconds(1));

    Load();

    ExpectLevels(BuiltIn, PACKAGED);
    EXPECT_TRUE(log.Contains("LoadVersion - TaskCanceled"));
    EXPECT_FALSE(log.Contains("LoadVersion (1)"));
}

TEST_F(TablesLoading, CallersShareOneLoadThatOnlyARestartReplaces)
{
    TablesConfig::SetVersioning(ForceBuiltIn);
    tables.emplace();
    std::ignore = tables->Load();
    auto waiting = tables->Load();
    Testing::Await(std::move(waiting));
    EXPECT_TRUE(tables->Load().IsDone());
    EXPECT_THAT(events, ElementsAre("TablesLoader - Loaded"));

    events.clear();
    // The packaged version now has a cached copy too, so its ball count proves that the tables
    // were read again.
    Write(TableCache::GetCachePath("Levels", 5), File(CACHED));
    waiting = tables->Load(true);
    // One frame lets the first restart get under way before the second replaces it. The earlier
    // waiter is still completed, but Loaded is reported once.
    Engine::FrameLoop::Step();
    Testing::Await(tables->Load(true));
    EXPECT_TRUE(waiting.IsDone());
    ExpectLevels(Cache, CACHED);
    EXPECT_THAT(events, ElementsAre("TablesLoader - Reset", "TablesLoader - Reset", "TablesLoader - Loaded"));
}

TEST_F(TablesLoading, AMalformedPackagedListFailsOnlyThatLoad)
{
    const std::string list = Engine::ReadFile(package / "vessra_tables.json").value();
    Write(package / "vessra_tables.json", "{");
    EXPECT_ANY_THROW(Load());

    Write(package / "vessra_tables.json", list);
    // Unlike the helper this keeps the same object, so the failed load must not have left it
    // unusable.
    Testing::Await(tables->Load());
    ExpectLevels(BuiltIn, PACKAGED);
}

TEST_F(TablesLoading, MoreTablesThanPermitsAllLoadAndTheFirstOfATypeIsFound)
{
    VessraApiTables registry;
    EXPECT_TRUE(registry.Loaded());
    const auto first = std::make_shared<VessraTable<VessraTableLevelsItem>>();
    registry.RegisterTable(first, "Levels");
    registry.RegisterTable(first, "Missing");
    for (int more = 0; more < 8; ++more)
        registry.RegisterTable(std::make_shared<VessraTable<VessraTableLevelsItem>>(), "Levels2");

    Testing::Await(registry.Load());

    EXPECT_TRUE(registry.Loaded());
    // The lookup goes by row type, not by name: all tables here hold VessraTableLevelsItem rows,
    // so the Levels2 row type finds nothing although eight are registered as "Levels2".
    EXPECT_EQ(registry.GetTable<VessraTableLevelsItem>(), first.get());
    EXPECT_EQ(registry.GetTable<VessraTableLevels2Item>(), nullptr);
}

}
}
