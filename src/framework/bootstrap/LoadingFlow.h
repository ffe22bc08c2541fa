#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Scope.h"
#include "framework/bootstrap/IBootstrapAnalyticsTracker.h"
#include "framework/bootstrap/LoadingSegment.h"
#include "framework/container/Type.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Corvana::Framework
{

class IBaseDIService;
class IContainer;

/// The declaration of one step, and of the steps that it waits for.
struct LoadingFlowElement
{
    Type Segment;
    std::vector<Type> Dependencies;
};

/// Runs the steps of start-up side by side, follows their progress and reports how long they took. There is no
/// time-out: a step that never becomes ready holds the flow for good.
class LoadingFlow
{
public:
    /// Rises in equal parts to 0.9 as steps finish, and jumps to 1 just before `OnReady`.
    Engine::Event<float> OnProgress;
    Engine::Event<> OnReady;

    LoadingFlowElement& Declare(Type segment);

    /// Registers the declared steps as transient services.
    void Register(IBaseDIService& builder) const;
    /// Builds the steps, links their dependencies and finds the analytics tracker.
    void Resolve(IContainer& container);
    /// Starts every step. With `debugEventDelay`, a load that takes longer than that sends one early report.
    void StartLoading(std::optional<Engine::Seconds> debugEventDelay);

    /// The step that was declared with exactly this type, or null.
    ILoadingSegment* Find(Type segmentType) const;

    /// Starts the clock on the activation of the next scene, which `ReportLoaded` stops.
    void BeginSceneActivation();
    /// Logs the final report and sends it to analytics.
    void ReportLoaded();

private:
    struct Step
    {
        Type DeclaredType;
        std::shared_ptr<ILoadingSegment> Segment;
    };

    Engine::Task<> Load(std::optional<Engine::Seconds> debugEventDelay);
    void OnSegmentReady(ILoadingSegment& segment);
    void LogReport() const;
    void TrackLoadProcess(bool isDebug) const;

    std::deque<LoadingFlowElement> _loadingFlowList;
    std::vector<Step> _segments;
    std::shared_ptr<IBootstrapAnalyticsTracker> _analyticsService;
    bool _allSegmentsAreLoaded = false;
    /// When loading began; once it has ended, how long it took.
    Engine::Seconds _loadTime{};
    std::optional<Engine::Seconds> _sceneActivationStart;
    Engine::Seconds _sceneActivationTime{};
    Engine::Scope _scope;
};

}
