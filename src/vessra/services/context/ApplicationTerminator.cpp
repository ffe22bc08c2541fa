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
    Targets() { Engine::Application::OnQuitting().Add(this, &Targets::DisposeTargets); }

    void Add(std::weak_ptr<Framework::IDisposable> target)
    {
        const std::scoped_lock lock(_lock);
        _targets.push_back(std::move(target));
    }

private:
    void DisposeTargets()
    {
        GetScope().Clear();
        std::unique_lock lock(_lock);
        const auto targets = std::exchange(_targets, {});
        lock.unlock();

        for (const auto& target : targets)
        {
            if (const auto alive = target.lock())
                alive->Dispose();
        }
    }

    std::mutex _lock;
    std::vector<std::weak_ptr<Framework::IDisposable>> _targets;
};

}

void ApplicationTerminator::AddTarget(std::weak_ptr<Framework::IDisposable> target)
{
    static Engine::Immortal<Targets> targets;
    targets->Add(std::move(target));
}

}
