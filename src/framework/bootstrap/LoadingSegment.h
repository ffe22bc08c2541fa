#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "framework/container/Service.h"

#include <string>
#include <vector>

namespace Corvana::Framework
{

/// One step of start-up.
class ILoadingSegment
{
public:
    virtual ~ILoadingSegment() = default;

    virtual bool Ready() const = 0;
    /// Real seconds from `StartLoad` until the step was ready, the wait for its dependencies included.
    virtual float ReadyTime() const = 0;
    /// How far the step has got; empty before it starts.
    virtual const std::string& Stage() const = 0;

    /// Holds this step back until `dependency` is ready. Call it before `StartLoad`.
    virtual void AddDependency(ILoadingSegment* dependency) = 0;
    /// Returns at the step's first wait.
    virtual void StartLoad() = 0;

    Engine::Event<ILoadingSegment&> OnSegmentReady;
};

/// A step that waits for its dependencies, runs `Init` and is then ready. If `Init` throws, it never is.
class LoadingSegment : public Service, public ILoadingSegment
{
public:
    bool Ready() const final { return _ready; }
    float ReadyTime() const final { return _readyTime; }
    const std::string& Stage() const final { return _stage; }

    void AddDependency(ILoadingSegment* dependency) final;
    void StartLoad() final;

protected:
    /// The step's own work.
    virtual Engine::Task<> Init();

    void SetStage(std::string stage) { _stage = std::move(stage); }

private:
    Engine::Task<> Load();

    bool _ready = false;
    float _readyTime = 0;
    std::string _stage;
    std::vector<ILoadingSegment*> _dependencies;
    Engine::Scope _scope;
};

}
