/*
 * Runs an endless loop of requests that leaves its latest finding in a status for others to poll.
 * The loop belongs to the probe's scope, and quitting clears that scope, since nothing else in the
 * loop ends it.
 */
#include "app/ReachabilityProbe.h"

#include "engine/core/Application.h"
#include "engine/core/Waits.h"
#include "engine/net/Http.h"

namespace App
{
namespace
{

using namespace Engine;

constexpr Seconds TIMEOUT = 5s;
constexpr Seconds INTERVAL_WHILE_VERIFIED = 30s;
constexpr Seconds INTERVAL_WHILE_FAILING = 5s;

Task<ReachabilityStatus> Check(std::string url)
{
    try
    {
        const HttpResponse response = co_await Http::Send({.Url = url, .Timeout = TIMEOUT});
        // Any answer without a success code is an error, although the network itself worked; a
        // request that gets no answer throws instead.
        co_return response.IsSuccess() ? ReachabilityStatus::NetVerified : ReachabilityStatus::Error;
    }
    catch (const HttpError& error)
    {
        const bool impostor = error.Why() == HttpError::Reason::Certificate;
        co_return impostor ? ReachabilityStatus::Mismatch : ReachabilityStatus::Offline;
    }
}

}

ReachabilityProbe::ReachabilityProbe(std::string url)
{
    _scope.Run(KeepChecking(std::move(url)));
    Application::OnQuitting().Add(_scope, [this] { _scope.Clear(); });
}

Task<> ReachabilityProbe::KeepChecking(std::string url)
{
    while (true)
    {
        _status = co_await Check(url);
        // A check that runs into its timeout is repeated about 10 s after it began: 5 s of timeout
        // and 5 s of waiting.
        co_await DelayReal(_status == ReachabilityStatus::NetVerified ? INTERVAL_WHILE_VERIFIED
                                                                      : INTERVAL_WHILE_FAILING);
    }
}

}
