/*
 * Adds up frame lengths in an endless task and journals a summary each time the total reaches
 * UPLOAD_INTERVAL. Start launches that task in the scope, and Measure announces each summary
 * through OnUploaded once it is in the journal.
 */
#include "sdk/local/PerformanceTelemetry.h"

#include "engine/core/Errors.h"
#include "engine/core/Waits.h"

#include <algorithm>
#include <utility>

namespace Sdk::Local
{

PerformanceTelemetry::PerformanceTelemetry(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}

IPerformanceTelemetry::StartResult PerformanceTelemetry::Start()
{
    // The measuring loop has no end, so a task in the scope means that an earlier Start is still
    // at work.
    if (_scope.HasTasks())
        return StartResult::AlreadyStarted;
    _scope.Run(Measure());
    return StartResult::Ok;
}

Engine::Task<> PerformanceTelemetry::Measure()
{
    for (int upload = 1;; ++upload)
    {
        int frames = 0;
        double total = 0;
        double longest = 0;
        // The total starts below the interval of 300 seconds, so at least one frame is counted and
        // the average below never divides by zero.
        for (; total < UPLOAD_INTERVAL.count(); ++frames)
        {
            co_await Engine::NextFrame();
            const double length = Engine::Time::UnscaledDelta();
            total += length;
            longest = std::max(longest, length);
        }

        const std::string name = "frame-times/" + std::to_string(upload);
        // Lengths are in seconds, hence the factor 1000: 18000 frames over 300 seconds average
        // about 16.7 ms.
        _journal->Append(
            NAME, "upload",
            {{"name", name}, {"frames", frames}, {"averageMs", 1000 * total / frames}, {"longestMs", 1000 * longest}});
        Engine::RunGuarded([&] { OnUploaded.Raise(name); });
    }
}

}
