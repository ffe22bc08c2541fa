/*
 * Builds the adapter and the wrappers that it accepts, as a matched set for the installed SDK. A
 * wrapper starts with the values given at creation, and its setters fill in the rest before it
 * goes to the adapter. The concrete factory is local to this file, so the provider's
 * `CreateFactory` is the way to get one.
 */
#include "monetization/analytics/attribution/adapter/AttributionSdkAdapter.h"
#include "monetization/analytics/attribution/adapter/AttributionWrappers.h"

namespace Corvana::Framework
{

namespace
{
// Has no state, and `Unwrap` checks a wrapper's type and not which factory made it. Wrappers from
// one instance therefore work with an adapter from another.
class AttributionSdkAdapterFactory : public IAttributionSdkAdapterFactory
{
public:
    std::unique_ptr<IAttributionSdkAdapter> CreateAdapter() const override
    {
        return std::make_unique<AttributionSdkAdapter>();
    }

    std::unique_ptr<IAttributionConfigWrapper> CreateConfigWrapper(const std::string& appToken, bool isProduction,
                                                                   bool suppressLogLevel) const override
    {
        using enum Sdk::AttributionEnvironment;
        // Fields that are not named here keep the SDK's defaults until a setter on the wrapper
        // changes them.
        return std::make_unique<AttributionConfigWrapper>(
            Sdk::AttributionConfig{.AppToken = appToken,
                                   .Environment = isProduction ? Production : Sandbox,
                                   .AllowSuppressLogLevel = suppressLogLevel});
    }

    std::unique_ptr<IAttributionEventWrapper> CreateEventWrapper(const std::string& eventToken) const override
    {
        return std::make_unique<AttributionEventWrapper>(Sdk::AttributionEvent{.EventToken = eventToken});
    }

    std::unique_ptr<IAttributionAdRevenueWrapper> CreateAdRevenueWrapper(const std::string& source) const override
    {
        return std::make_unique<AttributionAdRevenueWrapper>(Sdk::AttributionAdRevenue{.Source = source});
    }

    std::unique_ptr<IAttributionStoreSubscriptionWrapper> CreateStoreSubscriptionWrapper(
        const std::string& price, const std::string& currency, const std::string& sku,
        const std::optional<std::string>& orderId, const std::string& signature,
        const std::string& purchaseToken) const override
    {
        // The price goes into `PriceMicros` unconverted, so the caller has to pass millionths of
        // the currency unit as text: 4.99 is "4990000". An absent order id stays absent and does
        // not become an empty string.
        return std::make_unique<AttributionStoreSubscriptionWrapper>(
            Sdk::AttributionStoreSubscription{.PriceMicros = price,
                                              .Currency = currency,
                                              .Sku = sku,
                                              .OrderId = orderId,
                                              .Signature = signature,
                                              .PurchaseToken = purchaseToken});
    }

    std::unique_ptr<IAttributionThirdPartySharingWrapper> CreateThirdPartySharing(
        std::optional<bool> enabled) const override
    {
        // Keeps three states apart: true, false, and no value, which leaves the choice unstated
        // while granular options can still be added.
        return std::make_unique<AttributionThirdPartySharingWrapper>(
            Sdk::AttributionThirdPartySharing{.Enabled = enabled});
    }
};
}

std::unique_ptr<IAttributionSdkAdapterFactory> AttributionSdkAdapterFactoryProvider::CreateFactory()
{
    // Makes a new factory on each call, and the caller owns it.
    return std::make_unique<AttributionSdkAdapterFactory>();
}

}
