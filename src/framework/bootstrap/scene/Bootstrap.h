#pragma once

#include "framework/bootstrap/LoadingFlow.h"
#include "framework/container/Descriptor.h"
#include "framework/container/scene/SubContainer.h"

namespace Corvana::Framework
{

/// The installer behind a loading screen. A derived class declares the steps and shows the progress; this runs them,
/// activates the scene that a `SceneLoadingSegment` has loaded, and reports the times.
///
/// It outlives the start scene until `AfterSceneActivated` has ended, so it must not be that scene's root item.
class Bootstrap : public Corvana::Framework::SubContainer
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Whether a load that is unfinished after `debugEventDelay` seconds sends an early report.
    Q_PROPERTY(bool debugEventEnabled MEMBER _debugEventEnabled)
    Q_PROPERTY(int debugEventDelay MEMBER _debugEventDelay)

public:
    using SubContainer::SubContainer;

protected:
    void Register(IBaseDIService& builder) override;
    void Resolve() override;

    /// Declares the steps with `RegisterLoadingSegment`.
    virtual void RegisterLoadingFlow() = 0;
    /// Called once, as loading begins.
    virtual void SetProgressorSettings() {}
    /// Gets 0 before any step starts, and 1 just before `OnReady`.
    virtual void UpdateProgressor(float /*value*/) {}
    /// Called once, when every step is ready. An override calls this too.
    virtual void OnReady();
    /// What is left to do once the new scene is active, such as hiding the loading screen. The bootstrap and its
    /// children are destroyed when it ends.
    virtual Engine::Task<> AfterSceneActivated();

    template <class T>
    LoadingFlowElement& RegisterLoadingSegment()
    {
        return _flow.Declare(Type::Of<T>());
    }

    /// The step that was declared with exactly this type, or null.
    ILoadingSegment* TryGetSegment(Type segmentType) const { return _flow.Find(segmentType); }

    template <class T>
    T* TryGetSegment() const
    {
        return dynamic_cast<T*>(TryGetSegment(Type(typeid(T))));
    }

private:
    void OnSceneActivated(int previous, int next);
    Engine::Task<> Finish();

    bool _debugEventEnabled = false;
    int _debugEventDelay = 15;
    int _startSceneBuildIndex = 0;
    LoadingFlow _flow;
};

}
