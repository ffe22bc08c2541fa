#include "vessra/core/services/MainThreadRunner.h"

#include "engine/core/MainThread.h"

namespace Corvana::Vessra
{

MainThreadRunner::MainThreadRunner() : _targetsMainThread(Engine::MainThread::IsCurrent()) {}

void MainThreadRunner::RunInMainThread(std::function<void()> action)
{
    const auto contained = [&action] {
        try
        {
            action();
        }
        catch (...)
        {
            // An action's failure is its own: it must not end the transport that happened to hand it over.
        }
    };
    if (_targetsMainThread)
        Engine::MainThread::RunAndWait(contained);
    else
        contained();
}

}
