/*
 * Builds the declared start-up steps, runs them together and reports their times. The calls build
 * on each other: Declare fills the list, Register and Resolve walk it, and StartLoading runs what
 * Resolve built. Each step's ready event leads to OnSegmentReady, which sets the flag that the
 * Load coroutine waits on before it raises OnReady. The owner then calls ReportLoaded, after
 * BeginSceneActivation if a scene change is to be timed as well.
 */
#include "framework/bootstrap/LoadingFlow.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "framework/container/IBaseDIService.h"
#include "framework/container/IContainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Corvana::Framework
{

using Engine::Seconds;
using Engine::Time;

namespace
{

/// The share of the progress that the steps fill between them.
constexpr float SEGMENTS_SHARE = 0.9f;

std::string TwoDecimals(double seconds)
{
    return fmt::format("{:.2f}", seconds);
}

}

LoadingFlowElement& LoadingFlow::Declare(Type segment)
{
    // A deque keeps references to its elements valid when it grows at the end, so a caller may go
    // on filling in the returned element after declaring further steps.
    return _loadingFlowList.emplace_back(segment);
}

void LoadingFlow::Register(IBaseDIService& builder) const
{
    for (const auto& element : _loadingFlowList)
        builder.Register(element.Segment, ServiceLifeTime::Transient);
}

void LoadingFlow::Resolve(IContainer& container)
{
    for (const auto& element : _loadingFlowList)
    {
        const auto segment = ServiceCast<ILoadingSegment>(container.Resolve(element.Segment));
        segment->OnSegmentReady.Add(_scope, this, &LoadingFlow::OnSegmentReady);
        _segments.push_back({element.Segment, segment});
    }

    // Links in a second pass, once every step exists, so a step may depend on one declared after
    // it.
    for (const auto& element : _loadingFlowList)
    {
        for (const auto type : element.Dependencies)
        {
            auto* dependency = Find(type);
            if (!dependency)
                throw std::out_of_range("Invalid dependency: " + type.FullName());
            Find(element.Segment)->AddDependency(dependency);
        }
    }

    _analyticsService = container.Resolve<IBootstrapAnalyticsTracker>();
}

ILoadingSegment* LoadingFlow::Find(Type segmentType) const
{
    const auto step = std::ranges::find(_segments, segmentType, &Step::DeclaredType);
    return step != _segments.end() ? step->Segment.get() : nullptr;
}

void LoadingFlow::StartLoading(std::optional<Seconds> debugEventDelay)
{
    _scope.Run(Load(debugEventDelay));
}

Engine::Task<> LoadingFlow::Load(std::optional<Seconds> debugEventDelay)
{
    _loadTime = Time::Real();
    // A step without waits can become ready inside this call. The flow is still not taken for
    // loaded too early, because OnSegmentReady compares against all steps, started or not.
    for (const auto& step : _segments)
        step.Segment->StartLoad();

    if (debugEventDelay)
    {
        // Ends on whichever comes first; the flag then tells whether the early report is due.
        co_await Engine::WaitUntil([&] { return _allSegmentsAreLoaded || Time::Real() - _loadTime > debugEventDelay; });
        if (!_allSegmentsAreLoaded)
        {
            TrackLoadProcess(true);
            LogReport();
        }
    }
    co_await Engine::WaitUntil([this] { return _allSegmentsAreLoaded; });

    OnProgress.Raise(1);
    OnReady.Raise();
}

void LoadingFlow::OnSegmentReady(ILoadingSegment&)
{
    // Counts afresh instead of adding one, so a step that raised its event twice would not be
    // counted twice. A step must therefore answer Ready() with true before it raises the event.
    const auto ready = std::ranges::count_if(_segments, [](const Step& step) { return step.Segment->Ready(); });
    _allSegmentsAreLoaded = ready == std::ssize(_segments);
    // With three of four steps ready this gives 0.75 * 0.9 = 0.675. The last step brings it to
    // 0.9, and Load raises the final 1.
    OnProgress.Raise(static_cast<float>(ready) / static_cast<float>(_segments.size()) * SEGMENTS_SHARE);
}

void LoadingFlow::BeginSceneActivation()
{
    _sceneActivationStart = Time::Real();
}

void LoadingFlow::ReportLoaded()
{
    // Turns the starting time into a duration, so this may run only once per load: begun at 2.0
    // and reported at 7.5, it becomes 5.5. Both reports below read the result.
    _loadTime = Time::Real() - _loadTime;
    // Without BeginSceneActivation the activation time stays zero, and both reports leave it out.
    if (_sceneActivationStart)
        _sceneActivationTime = Time::Real() - *_sceneActivationStart;
    LogReport();
    TrackLoadProcess(false);
}

void LoadingFlow::LogReport() const
{
    std::string report = "=== Bootstrap info ===\n";
    for (const auto& [type, segment] : _segments)
    {
        report += segment->Ready() ? fmt::format("{} ready in {}\n", type.Name(), TwoDecimals(segment->ReadyTime()))
                                   : fmt::format("{} in {}\n", type.Name(), segment->Stage());
    }
    if (_sceneActivationTime.count() > 0)
        report += fmt::format("Scene activation time is {}\n", TwoDecimals(_sceneActivationTime.count()));
    report += fmt::format("Load time is {}\n", TwoDecimals(_loadTime.count()));
    Engine::Console::Info(report);
}

void LoadingFlow::TrackLoadProcess(bool isDebug) const
{
    auto values = Engine::Json::object();
    for (const auto& [type, segment] : _segments)
        values["-" + type.Name()] = segment->Ready() ? TwoDecimals(segment->ReadyTime()) : segment->Stage();
    if (_sceneActivationTime.count() > 0)
        values["-SceneActivationTime"] = TwoDecimals(_sceneActivationTime.count());
    values["-LoadTime"] = TwoDecimals(_loadTime.count());
    _analyticsService->TrackLoadProcess(values, isDebug);
}

}
