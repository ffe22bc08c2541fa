#include "vessra/services/context/ApplicationTerminator.h"

#include "engine/core/Application.h"
#include "engine/core/Immortal.h"
#include "engine/core/Scope.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Corvana::Vessra
{

namespace
{

class Targets : public Engine::Scoped
{
public:
    // A quit unsubscribes, and the first target after it subscribes again, so that a run started anew in the same
    // process has its contexts disposed at its own quit too.
    void Add(std::weak_ptr<Framework::IDisposable> target)
    {
        const std::scoped_lock lock(_lock);
        if (!std::exchange(_subscribed, true))
            Engine::Application::OnQuitting().Add(this, &Targets::DisposeTargets);
        _targets.push_back(std::move(target));
    }

private:
    void DisposeTargets()
    {
        GetScope().Clear();
        std::unique_lock lock(_lock);
        _subscribed = false;
        const auto targets = std::exchange(_targets, {});
        lock.unlock();

        for (const auto& target : targets)
        {
            if (const auto alive = target.lock())
                alive->Dispose();
        }
    }

    std::mutex _lock;
    bool _subscribed = false;
    std::vector<std::weak_ptr<Framework::IDisposable>> _targets;
};

}

void ApplicationTerminator::AddTarget(std::weak_ptr<Framework::IDisposable> target)
{
    static Engine::Immortal<Targets> targets;
    targets->Add(std::move(target));
}

}
