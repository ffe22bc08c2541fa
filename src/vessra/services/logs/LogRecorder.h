#pragma once

#include "engine/core/Console.h"
#include "engine/core/Scope.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

namespace Corvana::Vessra
{

/// Keeps what any thread writes to the console in a temporary file, one JSON record a line. Records gather in memory
/// and a worker writes them out, so logging never waits for the disk. Recording begins with the first use, and once it
/// has ended, by a file error or by `StaticDispose`, it stays off for the process.
class LogRecorder
{
public:
    /// The first call belongs to the main thread.
    static LogRecorder& Instance();

    LogRecorder();

    /// Goes on in a fresh file and gives the finished one, which is now the caller's. Nothing once recording has ended.
    std::optional<std::filesystem::path> SwitchFile();

    /// Ends recording and deletes the file in use.
    void StaticDispose();

    /// Ends recording and begins it anew in the temporary folder of now, as the first use in a new process does. For
    /// cases that share a process but not a data folder; the game never calls it.
    static void Restart();

private:
    static constexpr std::size_t FLUSH_BYTES = 4096;

    void OnLogMessageReceived(const Engine::LogMessage& message);
    void Flush();

    // These need the file lock.
    void CreateNewFile();
    void WritePending();
    void Fail(const std::string& error);
    void DeleteCurrentFile();

    std::atomic<bool> _canWrite = true;

    // Taken after the file lock, and never held while logging.
    std::mutex _pendingLock;
    std::string _pending;

    std::mutex _fileLock;
    std::ofstream _file;
    std::filesystem::path _filePath;

    Engine::Scope _subscription;
};

}
