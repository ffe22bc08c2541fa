#pragma once

#include "vessra/core/services/IMainThreadRunner.h"

namespace Corvana::Vessra
{

/// The backend client's blocking way to the main thread. Closing `Engine::MainThread`, as quitting does, releases the
/// waiting workers and drops their actions. A runner that was made on a worker runs actions where they are given.
class MainThreadRunner final : public IMainThreadRunner
{
public:
    MainThreadRunner();

    void RunInMainThread(std::function<void()> action) override;

private:
    bool _targetsMainThread;
};

}
