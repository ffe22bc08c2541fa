#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "sdk/PerformanceTelemetry.h"
#include "sdk/local/Journal.h"

#include <memory>

namespace Sdk::Local
{

/// Measures the frames and writes a summary to the journal after every `UPLOAD_INTERVAL` of them.
class PerformanceTelemetry : public IPerformanceTelemetry
{
public:
    static constexpr Engine::Seconds UPLOAD_INTERVAL = std::chrono::minutes(5);

    explicit PerformanceTelemetry(std::shared_ptr<Journal> journal);

    StartResult Start() override;

private:
    Engine::Task<> Measure();

    std::shared_ptr<Journal> _journal;
    Engine::Scope _scope;
};

}
