/*
 * Turns the platform's tracking answer into a final status and releases the code that waits for
 * it. `Open` settles whatever the service returns or throws as Allowed or Denied, and writes it to
 * the shared atomic `_status` last. `RunOnAttReady` starts a coroutine in the global scope that
 * polls this status, so waiting callbacks need no registration with the gate.
 */
#include "monetization/platform/att/ATTGate.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Scope.h"
#include "engine/core/Waits.h"

#include <fmt/format.h>

#include <utility>

namespace Corvana::Framework::ATT
{

using namespace Engine;

namespace
{

const char* NameOf(ATTStatus status)
{
    switch (status)
    {
    case ATTStatus::Allowed: return "Allowed";
    case ATTStatus::Denied: return "Denied";
    default: return "Unknown";
    }
}

Task<> RunWhenReady(std::function<void()> callback, std::stop_token cancellation)
{
    // The token is passed only to the wait: once the gate is ready, the callback runs without
    // looking at it.
    while (!ATTGate::Ready())
        co_await DelayReal(500ms, cancellation);
    callback();
}

}

Task<> ATTGate::Open(IATTService& service, ISocialAttStatusService& socialService)
{
    ATTStatus answer = ATTStatus::Unknown;
    try
    {
        answer = co_await service.RequestStatus({});
    }
    catch (...)
    {
        // The loading screen waits for the gate, so it opens even now.
        ReportError(std::current_exception());
    }

    // This logs the raw answer, so a failed request reads "Unknown" here although Denied is what
    // gets stored.
    Console::Info(fmt::format("[ATTInitializer] SetReady - {}", NameOf(answer)));
    const ATTStatus status = answer == ATTStatus::Unknown ? ATTStatus::Denied : answer;
    // The social service is told first, because storing the status is what lets the waiting
    // callbacks run.
    socialService.SetATTStatus(status);
    _status = status;
}

void ATTGate::RunOnAttReady(std::function<void()> callback, std::stop_token cancellation)
{
    Scope::Global().Run(RunWhenReady(std::move(callback), std::move(cancellation)));
}

}
