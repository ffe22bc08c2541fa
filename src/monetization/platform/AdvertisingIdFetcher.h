#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Corvana::Utils
{

struct AdvertisingIdFetcherResult
{
    std::optional<std::string> advertisingId;
    bool trackingEnabled = false;
    std::optional<std::string> errorMsg;
};

using AdvertisingIdCallback = std::function<void(const std::optional<std::string>& advertisingId, bool trackingEnabled,
                                                 const std::optional<std::string>& errorMsg)>;

class AndroidAdvertisingIdFetcher
{
public:
    static void Fetch(AdvertisingIdCallback callback, int timeoutMilliseconds);
    static void GetAdvertisingIdAsync(AdvertisingIdCallback callback, int timeoutMilliseconds);

    /// May block. It never throws: a failure is in `errorMsg`, beside whatever was read before it.
    static AdvertisingIdFetcherResult GetAndroidAdvertisingId();
};

/// Fetches the platform's advertising id.
class AdvertisingIdFetcher
{
public:
    /// Calls `callback`, which may be empty, exactly once. With a time-out below 1 that is inside this call; otherwise
    /// a worker fetches and the main thread answers. The time-out only stops a fetch that has not begun by then.
    static void RequestAdvertisingId(AdvertisingIdCallback callback, int timeoutMilliseconds);
};

}
