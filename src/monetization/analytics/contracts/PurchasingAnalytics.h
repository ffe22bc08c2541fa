/*
 * Records for completed purchases, failed ones and subscription trials, with the interface that
 * receives them. The purchase record also answers whether it is a subscription, and trackers can
 * branch on that.
 */
#pragma once

#include "engine/core/Time.h"
#include "monetization/analytics/contracts/AnalyticsEventProperties.h"
#include "sdk/Store.h"

#include <optional>
#include <string>

namespace Corvana::Framework
{

/// The receipt, its signature and the tokens must never be logged.
struct PurchaseAnalyticsProperties : AnalyticsEventProperties
{
    Sdk::StoreProduct Product;
    // Separate from Price(), which gives the store's own metadata with the local currency.
    double PriceUsd = 0;
    std::string Receipt;
    std::string ReceiptSignature;
    // Empty when there is none; the attribution tracker then leaves the parameter out.
    std::string PurchaseToken;
    // Without a value when the date is not known, so test it before use.
    std::optional<Engine::UtcTime> PurchaseDate;
    // The attribution tracker puts this one, not PurchaseToken, into subscription records.
    std::string RawPurchaseToken;
    bool IsFirstPayment = false;

    /// Empty when the store named none.
    Sdk::ProductMetadata Price() const { return Product.Metadata.value_or(Sdk::ProductMetadata()); }
    bool IsSubscription() const { return Product.Type == Sdk::ProductType::Subscription; }
};

struct PurchaseFailedAnalyticsProperties : AnalyticsEventProperties
{
    std::string ProductID;
    std::string Reason;
    std::string Location;
};

struct StartSubscriptionTrialAnalyticsProperties : AnalyticsEventProperties
{
    std::string ProductID;
    double PriceUsd = 0;
};

using IPurchaseAnalyticsProperties = const PurchaseAnalyticsProperties;
using IPurchaseFailedAnalyticsProperties = const PurchaseFailedAnalyticsProperties;
using IStartSubscriptionTrialAnalyticsProperties = const StartSubscriptionTrialAnalyticsProperties;

// Purchases, failures and trials each come with their own record; AddPurchasesCount takes a bare
// number.
class IPurchasingAnalyticsTracker
{
public:
    virtual ~IPurchasingAnalyticsTracker() = default;

    virtual void TrackPurchase(IPurchaseAnalyticsProperties& properties) = 0;
    virtual void TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties& properties) = 0;
    virtual void TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties) = 0;
    virtual void AddPurchasesCount(int count) = 0;
};

}
