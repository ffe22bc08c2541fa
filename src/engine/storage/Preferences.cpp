/*
 * Serves reads and writes from a map in memory and writes changes to a SQLite file later. Setters
 * and deletions change the map and note the key in `unsaved`; `Save` then commits those keys in
 * one transaction, called by hand, on closing, or by the handler that `Open` adds to the frame's
 * save phase. One mutex guards the shared store, and as it is not recursive, code that calls
 * `Save` must let go of it first. A failed save keeps its keys, so a later one can commit them.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Console.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace Engine
{

namespace
{

constexpr Seconds RETRY_INTERVAL = 1s;

using Values = std::map<std::string, Database::Value, std::less<>>;

// A key in `unsaved` that is missing from `values` stands for a deletion. `file` stays set while
// `database` is empty if opening failed, and that pair is what makes a later commit try again.
struct Store
{
    std::mutex mutex;
    Values values;
    std::set<std::string, std::less<>> unsaved;
    std::filesystem::path file;
    std::optional<Database> database;
    std::optional<Seconds> failedAt;
    int holds = 0;
    Scope whileOpen;
};

Store& TheStore()
{
    static Immortal<Store> store;
    return *store;
}

// Counts instead of setting a flag, so that nested `Together` calls work: when the inner one ends,
// the count goes from 2 to 1 and saving stays put off. The destructor also gives the hold back
// when the writes throw.
struct SaveHold
{
    SaveHold() { Add(1); }
    ~SaveHold() { Add(-1); }

    static void Add(int holds)
    {
        const std::scoped_lock lock(TheStore().mutex);
        TheStore().holds += holds;
    }
};

// Copies the value out under the lock, so the caller's result does not depend on later writes.
template <typename T>
std::optional<T> Get(std::string_view key)
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    const auto found = store.values.find(key);
    if (found == store.values.end() || !std::holds_alternative<T>(found->second))
        return std::nullopt;
    return std::get<T>(found->second);
}

void Set(std::string_view key, Database::Value value)
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    // Writing an equal value leaves `unsaved` alone, so setting the same number every frame costs
    // no commit.
    Database::Value& stored = store.values[std::string(key)];
    if (stored == value)
        return;
    stored = std::move(value);
    store.unsaved.emplace(key);
}

Values Load(Database& database)
{
    // The check gives the single row "ok" for a sound file; the argument 1 makes it stop at the
    // first problem.
    if (database.Execute("PRAGMA quick_check(1)") != std::vector<Database::Row>{{"ok"}})
        throw DatabaseException("the file fails its integrity check", true);
    database.Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    Values values;
    for (Database::Row& row : database.Execute("SELECT * FROM preferences"))
    {
        if (row.size() != 2 || !std::holds_alternative<std::string>(row[0]))
            throw DatabaseException("a row has the wrong shape", true);
        values[std::get<std::string>(row[0])] = std::move(row[1]);
    }
    return values;
}

/// Gives the error, if there was one.
std::optional<DatabaseException> TryLoad(const std::filesystem::path& file)
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    try
    {
        // Remembered before the attempt, so that `Commit` can still try this path after a failure
        // here.
        store.file = file;
        store.values = Load(store.database.emplace(file));
        return std::nullopt;
    }
    catch (const DatabaseException& error)
    {
        store.database.reset();
        return error;
    }
}

bool SetDatabaseAside(const std::filesystem::path& file)
{
    const auto aside = SetAside(file);
    if (!aside)
        return false;
    std::error_code mayBeAbsent;
    // SQLite finds its write-ahead log by the database's name. The log has to move along, both to
    // keep what it holds with the damaged file and to stay away from the new one. The "-shm" file
    // is only an index to the log and can be rebuilt.
    std::filesystem::rename(file.string() + "-wal", aside->string() + "-wal", mayBeAbsent);
    DeleteFile(file.string() + "-shm");
    return true;
}

/// For a file that could not be made at the start. One that turns out to hold values is left alone: the run has not
/// seen them, and what it wrote without them must not take their place.
void OpenLate(Store& store)
{
    // Held locally until the check has passed. If it throws, the store still has no database and
    // the next commit starts here again.
    Database database(store.file);
    if (!Load(database).empty())
        throw DatabaseException("the file could not be read at the start", false);
    store.database = std::move(database);
}

// Needs the store's mutex held. It leaves `unsaved` as it is; `Save` clears that only once the
// transaction has gone through.
void Commit(Store& store)
{
    if (!store.database)
        OpenLate(store);
    store.database->Transaction([&] {
        for (const std::string& key : store.unsaved)
        {
            if (const auto found = store.values.find(key); found != store.values.end())
                store.database->Execute("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, found->second});
            else
                store.database->Execute("DELETE FROM preferences WHERE key = ?", {key});
        }
    });
}

void SaveAtEndOfFrame()
{
    Store& store = TheStore();
    {
        const std::scoped_lock lock(store.mutex);
        // After a failure at 10.0 s, the frames before 11.0 s skip saving. A direct call to `Save`
        // does not wait.
        if (store.failedAt && Time::Real() < *store.failedAt + RETRY_INTERVAL)
            return;
    }
    Preferences::Save();
}

}

bool Preferences::Open(const std::filesystem::path& file)
{
    // Also takes away the handler of an earlier `Open`, so that saving is not run twice a frame.
    Close();
    FrameLoop::On(Phase::Save).Add(TheStore().whileOpen, SaveAtEndOfFrame);

    auto error = TryLoad(file);
    // Only damage moves the file. After any other error it stays where it is, as its values may
    // still be good.
    if (error && error->damaged && SetDatabaseAside(file))
    {
        Console::Error(fmt::format("[Preferences] The file is damaged and was set aside: {}", error->what()));
        error = TryLoad(file);
    }
    if (error)
        Console::Error(fmt::format("[Preferences] Cannot use {}: {}", file.string(), error->what()));
    return !error;
}

void Preferences::Close()
{
    Save();
    Store& store = TheStore();
    store.whileOpen.Clear();
    const std::scoped_lock lock(store.mutex);
    if (store.database)
        store.database->Checkpoint();
    store.database.reset();
    store.file.clear();
    store.values.clear();
    store.unsaved.clear();
    store.failedAt.reset();
}

int Preferences::GetInt(std::string_view key, int defaultValue)
{
    // The file may hold any 64-bit number; one beyond an int's range reads as the nearest end of it.
    return ClampToInt(Get<std::int64_t>(key).value_or(defaultValue));
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    return static_cast<float>(Get<double>(key).value_or(defaultValue));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get<std::string>(key).value_or(std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value)
{
    // Widened because `Get` matches the stored type exactly, and integers are read back as 64-bit.
    // Floats are likewise kept as doubles, which hold every float exactly.
    Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key)
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    return store.values.contains(key);
}

std::vector<std::string> Preferences::Keys()
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.values)
        keys.push_back(key);
    return keys;
}

void Preferences::DeleteKey(std::string_view key)
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    if (store.values.erase(std::string(key)) > 0)
        store.unsaved.emplace(key);
}

void Preferences::DeleteAll()
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    // Each key is noted, so the next commit deletes the rows one by one.
    for (const auto& [key, value] : std::exchange(store.values, {}))
        store.unsaved.insert(key);
}

// The hold counts for all threads, not just the caller's. Its end commits nothing by itself; that
// is left to the next `Save`, usually the one at the frame's end.
void Preferences::Together(const std::function<void()>& writes)
{
    const SaveHold hold;
    writes();
}

bool Preferences::Save()
{
    Store& store = TheStore();
    std::unique_lock lock(store.mutex);
    // Nothing is tried during a hold, so the answer is whether the last attempt went well.
    if (store.holds > 0)
        return !store.failedAt;
    try
    {
        // Without a file there is nowhere to commit to; the notes are dropped and the values stay
        // in memory.
        if (!store.unsaved.empty() && !store.file.empty())
            Commit(store);
        store.unsaved.clear();
        store.failedAt.reset();
        return true;
    }
    catch (const DatabaseException& error)
    {
        // Restarts the retry interval and tells whether the attempt before also failed, so a
        // lasting fault is logged once and not every second.
        const bool alreadyFailing = std::exchange(store.failedAt, Time::Real()).has_value();
        lock.unlock();
        if (!alreadyFailing)
            Console::Error(fmt::format("[Preferences] Cannot save: {}", error.what()));
        return false;
    }
}

}
