#pragma once

#include "monetization/analytics/attribution/adapter/IAttributionWrappers.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvana::Framework
{

/// The only way to the attribution SDK. It takes the wrappers of the factory that made it.
class IAttributionSdkAdapter
{
public:
    virtual ~IAttributionSdkAdapter() = default;

    virtual void InitSdk(const IAttributionConfigWrapper& config) = 0;
    virtual void EndFirstSessionDelay() = 0;

    /// The answer goes to the attribution callback, and is dropped when there is none.
    virtual void GetAttribution() = 0;
    virtual void SetAttributionCallback(AttributionCallback callback) = 0;

    virtual void TrackEvent(const IAttributionEventWrapper& event) = 0;
    virtual void TrackStoreSubscription(const IAttributionStoreSubscriptionWrapper& subscription) = 0;
    virtual void TrackAdRevenue(const IAttributionAdRevenueWrapper& adRevenue) = 0;
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void TrackThirdPartySharing(const IAttributionThirdPartySharingWrapper& sharing) = 0;
};

/// Makes the adapter and the wrappers for one version of the SDK.
class IAttributionSdkAdapterFactory
{
public:
    virtual ~IAttributionSdkAdapterFactory() = default;

    virtual std::unique_ptr<IAttributionSdkAdapter> CreateAdapter() const = 0;
    virtual std::unique_ptr<IAttributionConfigWrapper> CreateConfigWrapper(const std::string& appToken,
                                                                           bool isProduction,
                                                                           bool suppressLogLevel) const = 0;
    virtual std::unique_ptr<IAttributionEventWrapper> CreateEventWrapper(const std::string& eventToken) const = 0;
    virtual std::unique_ptr<IAttributionAdRevenueWrapper> CreateAdRevenueWrapper(const std::string& source) const = 0;
    virtual std::unique_ptr<IAttributionStoreSubscriptionWrapper> CreateStoreSubscriptionWrapper(
        const std::string& price, const std::string& currency, const std::string& sku,
        const std::optional<std::string>& orderId, const std::string& signature,
        const std::string& purchaseToken) const = 0;
    virtual std::unique_ptr<IAttributionThirdPartySharingWrapper> CreateThirdPartySharing(
        std::optional<bool> enabled) const = 0;
};

class AttributionSdkAdapterFactoryProvider
{
public:
    /// The factory for the SDK that this build uses.
    static std::unique_ptr<IAttributionSdkAdapterFactory> CreateFactory();
};

}
