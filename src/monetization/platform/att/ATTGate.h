#pragma once

#include "monetization/platform/att/ATTServices.h"

#include <atomic>
#include <functional>
#include <stop_token>

namespace Corvana::Framework::ATT
{

/// The tracking status of this process. Whatever tracks the player waits until it is ready.
/// The start scene's `ATTInitializer` opens it; this half needs no scene.
class ATTGate
{
public:
    static ATTStatus Status() { return _status; }
    static bool Ready() { return _status != ATTStatus::Unknown; }

    /// Asks `service`, and opens the gate with the answer. No clear answer counts as a denial.
    static Engine::Task<> Open(IATTService& service, ISocialAttStatusService& socialService);

    /// Runs `callback` at once if the gate is ready, and otherwise looks again every half second.
    static void RunOnAttReady(std::function<void()> callback, std::stop_token cancellation = {});

    /// Closed again with no answer, as at the start of the process.
    static void Reset() { _status = ATTStatus::Unknown; }

private:
    static inline std::atomic<ATTStatus> _status = ATTStatus::Unknown;
};

}
