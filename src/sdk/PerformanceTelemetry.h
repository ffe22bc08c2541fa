#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Sdk
{

/// The platform's tuner, which measures frame times and uploads a summary now and then.
class IPerformanceTelemetry
{
public:
    static constexpr const char* NAME = "performance telemetry";

    enum class StartResult
    {
        Ok,
        AlreadyStarted
    };

    virtual ~IPerformanceTelemetry() = default;

    virtual StartResult Start() = 0;

    /// Carries the name of the upload request.
    Engine::Event<const std::string&> OnUploaded;
};

}
