/*
 * Turns console messages into JSON lines, gathers them in a string and writes them to a temporary
 * file in batches. `OnLogMessageReceived` takes just the pending lock and posts `Flush` once
 * enough has gathered; `Flush` and `SwitchFile` take the file lock and drain the string through
 * `WritePending`. A failure to create or write the file goes through `Fail`, which ends recording
 * and deletes what there is.
 */
#include "vessra/services/logs/LogRecorder.h"

#include "engine/core/Immortal.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "vessra/core/message/Utf8.h"
#include "vessra/services/logs/DebugLogger.h"

#include <fmt/format.h>

#include <cerrno>
#include <utility>

namespace Corvana::Vessra
{

namespace fs = std::filesystem;

namespace
{

std::int64_t UnixMilliseconds()
{
    return std::chrono::floor<std::chrono::milliseconds>(Engine::Time::UtcNow()).time_since_epoch().count();
}

std::string LastError()
{
    return std::generic_category().message(errno);
}

std::string_view LevelName(Engine::LogChannel channel)
{
    switch (channel)
    {
    case Engine::LogChannel::Warning: return "Warning";
    case Engine::LogChannel::Error: return "Error";
    case Engine::LogChannel::Exception: return "Exception";
    default: return "Log";
    }
}

// The result is plain ASCII, so that its length is the same in bytes and in the UTF-16 units that the collector counts.
std::string Escaped(std::string_view text)
{
    // The two strings run in parallel: a character's position in the first picks its letter in the
    // second. A newline is at index 4, where the second has `n`, so a record never breaks across
    // lines.
    constexpr std::u32string_view SPECIAL = U"\"\\\b\t\n\f\r";
    constexpr std::string_view LETTERS = "\"\\btnfr";

    std::string escaped;
    while (!text.empty())
    {
        const std::uint32_t character = Utf8::TakeCharacter(text);
        if (const std::size_t special = SPECIAL.find(character); special != SPECIAL.npos)
            escaped += {'\\', LETTERS[special]};
        else if (character >= ' ' && character <= '~')
            escaped += static_cast<char>(character);
        else if (character <= 0xFFFF)
            escaped += fmt::format("\\u{:04x}", character);
        else
            escaped +=
                fmt::format("\\u{:04x}\\u{:04x}", 0xD800 + ((character - 0x10000) >> 10), 0xDC00 + (character & 0x3FF));
    }
    return escaped;
}

// Two files may be started within one millisecond, and the second must not overwrite the first.
fs::path FreePath(const fs::path& folder)
{
    for (std::int64_t time = UnixMilliseconds();; ++time)
        if (const fs::path path = folder / fmt::format("log{0}.txt", time); !Engine::FileExists(path))
            return path;
}

}

LogRecorder& LogRecorder::Instance()
{
    static Engine::Immortal<LogRecorder> instance;
    return *instance;
}

LogRecorder::LogRecorder()
{
    const std::scoped_lock lock(_fileLock);
    Engine::Console::OnMessageThreaded().Add(_subscription, this, &LogRecorder::OnLogMessageReceived);
    CreateNewFile();
}

std::optional<fs::path> LogRecorder::SwitchFile()
{
    const std::scoped_lock lock(_fileLock);
    // The old file gets its last records before it is closed. A failed write clears `_canWrite`,
    // so the flag is tested after this call and not before.
    WritePending();
    if (!_canWrite)
        return std::nullopt;

    _file.close();
    if (!_file)
        DebugLogger::LogWarning("[LogReporter] Error closing previous log file: " + LastError());
    fs::path finished = std::exchange(_filePath, {});
    CreateNewFile();
    return finished;
}

void LogRecorder::StaticDispose()
{
    const std::scoped_lock lock(_fileLock);
    // A flush that was already posted may still run later; it finds the flag down and drops its
    // records.
    _canWrite = false;
    DeleteCurrentFile();
}

void LogRecorder::Restart()
{
    LogRecorder& recorder = Instance();
    // This takes the file lock itself, and the mutex is not recursive, so it must come before the
    // lock below.
    recorder.StaticDispose();
    const std::scoped_lock lock(recorder._fileLock);
    {
        const std::scoped_lock pendingLock(recorder._pendingLock);
        recorder._pending.clear();
    }
    recorder._canWrite = true;
    Engine::Console::OnMessageThreaded().Add(recorder._subscription, &recorder, &LogRecorder::OnLogMessageReceived);
    recorder.CreateNewFile();
}

void LogRecorder::OnLogMessageReceived(const Engine::LogMessage& message)
{
    if (!_canWrite)
        return;

    const std::string record =
        fmt::format(R"({{"time":{0},"level":"{1}","msg":"{2}","stack":"{3}"}})", UnixMilliseconds(),
                    LevelName(message.channel), Escaped(message.text), Escaped(message.stackTrace));
    std::unique_lock lock(_pendingLock);
    // Just the record that crosses the threshold posts a flush. With 4000 bytes pending, a record
    // of 200 and its newline make 4201 and post one; the next record finds 4201 and leaves the
    // work to that flush.
    const bool flushPosted = _pending.size() >= FLUSH_BYTES;
    _pending.append(record).push_back('\n');
    if (flushPosted || _pending.size() < FLUSH_BYTES)
        return;
    lock.unlock();
    Engine::ThreadPool::Post([this] { Flush(); });
}

void LogRecorder::Flush()
{
    const std::scoped_lock lock(_fileLock);
    WritePending();
}

void LogRecorder::CreateNewFile()
{
    fs::path folder;
    try
    {
        folder = Engine::Folders::Temporary();
        fs::create_directories(folder);
    }
    catch (const std::exception& error)
    {
        return Fail(std::string("[LogReporter] Failed to create cache directory: ") + error.what());
    }

    const fs::path path = FreePath(folder);
    _file.open(path, std::ios::binary);
    if (!_file.is_open())
    {
        const auto failure = errno == EACCES ? "[LogReporter] Access denied when creating log file: "
                                             : "[LogReporter] IO Error creating log file: ";
        return Fail(failure + LastError());
    }
    // Set after the file has opened, so that after a failure `DeleteCurrentFile` finds an empty
    // path and removes nothing.
    _filePath = path;
    // This line may come back to `OnLogMessageReceived` while the file lock is held, which works
    // because that handler takes the pending lock alone.
    DebugLogger::Log("[LogReporter] New temp log file created: " + path.string());
}

void LogRecorder::WritePending()
{
    std::string records;
    {
        const std::scoped_lock lock(_pendingLock);
        // The swap keeps the pending lock brief, so logging threads do not wait for the write
        // below.
        records.swap(_pending);
    }
    if (_canWrite && !(_file << records << std::flush))
        Fail("[LogReporter] IO Error writing to log file: " + LastError());
}

void LogRecorder::Fail(const std::string& error)
{
    // Cleared before the error is logged, so that `OnLogMessageReceived` ignores that message
    // instead of recording it for a file about to be deleted.
    _canWrite = false;
    DebugLogger::LogError(error);
    DeleteCurrentFile();
}

void LogRecorder::DeleteCurrentFile()
{
    // First, so that nothing logged below comes back here.
    Engine::Console::OnMessageThreaded().Remove(_subscription);

    _file.close();
    const fs::path path = std::exchange(_filePath, {});
    if (path.empty())
        return;
    // `remove` also returns false, without an error, when the file was already gone; then nothing
    // is logged.
    if (std::error_code error; fs::remove(path, error))
        DebugLogger::Log("[LogReporter] File " + path.string() + " deleted");
    else if (error)
        DebugLogger::LogError("[LogReporter] Failed to delete " + path.string() + ": " + error.message());
}

}
