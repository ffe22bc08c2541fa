/*
 * Takes a start-up step through its stages: Load waits until all dependencies are ready, runs
 * Init, and then marks the step ready and tells the listeners.
 */
#include "framework/bootstrap/LoadingSegment.h"

#include "engine/core/Errors.h"
#include "engine/core/Waits.h"

#include <algorithm>

namespace Corvana::Framework
{

void LoadingSegment::AddDependency(ILoadingSegment* dependency)
{
    if (!dependency)
        throw Engine::ArgumentException("Value cannot be null (parameter 'dependency')");
    if (dependency == this)
        throw Engine::ArgumentException("Circular dependency (parameter 'dependency')");
    _dependencies.push_back(dependency);
}

void LoadingSegment::StartLoad()
{
    _scope.Run(Load());
}

Engine::Task<> LoadingSegment::Init()
{
    co_return;
}

Engine::Task<> LoadingSegment::Load()
{
    _stage = "PreInit";
    const auto startInitTime = Engine::Time::Real();
    // Holds at once for a step without dependencies, which then goes straight on to Init.
    co_await Engine::WaitUntil([this] { return std::ranges::all_of(_dependencies, &ILoadingSegment::Ready); });

    _stage = "Init";
    co_await Init();

    _stage = "PostInit";
    // The flag and the time are set before the event, because its handlers read them.
    _ready = true;
    _readyTime = static_cast<float>((Engine::Time::Real() - startInitTime).count());
    OnSegmentReady.Raise(*this);
}

}
