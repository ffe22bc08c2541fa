/*
 * Has the recorder start a fresh file and uploads the finished one through `LogSender`, turning a
 * standard exception into a logged error and a false result.
 */
#include "vessra/services/logs/LogReporter.h"

#include "engine/storage/Files.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/services/logs/DebugLogger.h"
#include "vessra/services/logs/LogRecorder.h"
#include "vessra/services/logs/LogSender.h"

#include <fstream>

namespace Corvana::Vessra
{

LogReporter::LogReporter() : _recorder(LogRecorder::Instance()) {}

Engine::Task<bool> LogReporter::SendAsync()
{
    const auto file = _recorder.SwitchFile();
    if (!file)
        co_return false;

    try
    {
        std::ifstream reader(*file, std::ios::binary);
        if (!reader)
            throw std::runtime_error("Cannot open " + file->string());
        // An open file stays readable, and so none is left behind however the upload ends.
        Engine::DeleteFile(*file);

        const LogSender sender(_vessraContext);
        // Awaited here rather than passed on, so that a read error reaches the catch below and
        // `reader` and `sender` live until the upload ends.
        co_return co_await sender.SendAsync(reader);
    }
    catch (const std::exception&)
    {
        DebugLogger::LogError("[LogReporter] " + LogUtil::GetReducedException(std::current_exception()));
        co_return false;
    }
}

void LogReporter::Dispose()
{
    _recorder.StaticDispose();
}

}
