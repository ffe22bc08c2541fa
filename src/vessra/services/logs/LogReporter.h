#pragma once

#include "engine/core/Task.h"

namespace Corvana::Vessra
{

class LogRecorder;
class VessraContext;

/// Records the console from the making of the first reporter on, and uploads that on request. Main thread only.
class LogReporter
{
public:
    LogReporter();

    /// Says where uploads go and whose they are.
    void SetVessraContext(const VessraContext& context) { _vessraContext = &context; }

    /// Uploads what was recorded since the last call, whatever became of that one. True when all of it was accepted.
    Engine::Task<bool> SendAsync();

    /// Ends recording for the whole process.
    void Dispose();

private:
    LogRecorder& _recorder;
    const VessraContext* _vessraContext = nullptr;
};

}
