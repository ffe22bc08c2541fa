/*
 * Reads the platform's advertising id and hands it to a callback, either inside the call or by way
 * of a worker. On the worker path the read happens in the thread pool and the callback runs on the
 * main thread. Both paths end in `Deliver`, which skips an empty callback.
 */
#include "monetization/platform/AdvertisingIdFetcher.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/MainThread.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "sdk/AdvertisingIdClient.h"
#include "sdk/Installed.h"

#include <utility>

namespace Corvana::Utils
{

using namespace Engine;

namespace
{

void Deliver(const AdvertisingIdCallback& callback, const AdvertisingIdFetcherResult& result)
{
    if (callback)
        callback(result.advertisingId, result.trackingEnabled, result.errorMsg);
}

// The deadline is tested once, when the worker picks the job up. With a time-out of 500 ms, a job
// begun after 400 ms fetches however long that takes, while one begun after 600 ms reports the
// time-out.
AdvertisingIdFetcherResult FetchUnlessPast(Seconds deadline)
{
    if (Time::Real() < deadline)
        return AndroidAdvertisingIdFetcher::GetAndroidAdvertisingId();
    Console::Info("[AdvertisingIdFetcher] Cancelled by timeout");
    return {std::nullopt, false, "Cancelled by timeout"};
}

}

void AndroidAdvertisingIdFetcher::Fetch(AdvertisingIdCallback callback, int timeoutMilliseconds)
{
    if (timeoutMilliseconds < 1)
        Deliver(callback, GetAndroidAdvertisingId());
    else
        GetAdvertisingIdAsync(std::move(callback), timeoutMilliseconds);
}

void AndroidAdvertisingIdFetcher::GetAdvertisingIdAsync(AdvertisingIdCallback callback, int timeoutMilliseconds)
{
    const Seconds deadline = Time::Real() + std::chrono::milliseconds(timeoutMilliseconds);
    ThreadPool::Post([callback = std::move(callback), deadline]() mutable {
        // `FetchUnlessPast` is evaluated as an argument, so it runs here on the worker, and only
        // `Deliver` is posted. `std::exchange` hands the callback over and leaves the worker's
        // closure without it.
        MainThread::Post(std::bind_front(Deliver, std::exchange(callback, nullptr), FetchUnlessPast(deadline)));
    });
}

AdvertisingIdFetcherResult AndroidAdvertisingIdFetcher::GetAndroidAdvertisingId()
{
    AdvertisingIdFetcherResult result;
    try
    {
        auto& client = Sdk::Get<Sdk::IAdvertisingIdClient>();
        if (!client.AttachCurrentThread())
            return result;
        result.advertisingId = client.GetId();
        // Thrown so that a missing id takes the same way into `errorMsg` as a failure of the SDK.
        if (!result.advertisingId)
            throw InvalidOperationException("The platform gave no advertising id.");
        // If this call throws, the result keeps the id beside the error, with tracking still off;
        // an id alone does not mean success.
        result.trackingEnabled = !client.IsLimitAdTrackingEnabled();
    }
    catch (...)
    {
        result.errorMsg = Describe(std::current_exception());
        Console::Info("[AdvertisingIdFetcher] Failed to get android advertising ID: " + *result.errorMsg);
    }
    return result;
}

void AdvertisingIdFetcher::RequestAdvertisingId(AdvertisingIdCallback callback, int timeoutMilliseconds)
{
    AndroidAdvertisingIdFetcher::Fetch(std::move(callback), timeoutMilliseconds);
}

}
