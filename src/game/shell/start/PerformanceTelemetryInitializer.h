#pragma once

#include "engine/scene/Component.h"

namespace Sdk
{
class IPerformanceTelemetry;
}

namespace App
{

/// Starts the platform's performance telemetry, once, and logs its uploads for the rest of the run.
class PerformanceTelemetryInitializer : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null until it has been started.
    static Sdk::IPerformanceTelemetry* Tuner() { return sTuner; }
    /// Forgets the service, so that the next initializer starts it again once it has been installed anew.
    static void Reset() { sTuner = nullptr; }

protected:
    void OnFirstRun() override;

private:
    static inline Sdk::IPerformanceTelemetry* sTuner = nullptr;
};

}
