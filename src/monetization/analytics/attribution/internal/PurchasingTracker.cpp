/*
 * A purchase goes down one of two paths. A subscription becomes a store subscription record with
 * its own callback parameters, and anything else becomes an ordinary event with revenue attached.
 * Both read the order ID from the receipt JSON and share the same basic parameters.
 */
#include "monetization/analytics/attribution/internal/PurchasingTracker.h"

#include "engine/core/Format.h"
#include "monetization/analytics/PropertyValues.h"
#include "monetization/analytics/attribution/AttributionTracker.h"
#include "monetization/analytics/attribution/internal/Parameters.h"

namespace Corvana::Framework::AttributionInternal
{

namespace
{
using Engine::Json;

// The ID may be absent: a subscription passes on whatever the receipt gave, while a purchase event
// has a fallback.
Json ParametersOf(IPurchaseAnalyticsProperties& purchase, const std::optional<std::string>& transactionId)
{
    return {{"product_id", purchase.Product.Id},
            {"transaction_id", TextOrNull(transactionId)},
            {"is_first_payment", purchase.IsFirstPayment ? "1" : "0"}};
}

// Rounds down to whole milliseconds, so 1.9996 s after the epoch gives "1999".
std::string UnixMilliseconds(Engine::UtcTime time)
{
    return Engine::ToText(std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count());
}
}

// The tracker's PurchaseToken is the token of the event, not that of the purchase. When it is
// empty, one-time purchases are not reported, but subscriptions still are.
void PurchasingTracker::TrackPurchase(IPurchaseAnalyticsProperties& purchase)
{
    if (purchase.IsSubscription())
        TrackStoreSubscription(purchase);
    else if (!_tracker.PurchaseToken().empty())
        TrackPurchaseEvent(purchase);
}

void PurchasingTracker::TrackPurchaseEvent(IPurchaseAnalyticsProperties& purchase)
{
    _tracker.Logger().Log("Purchase");
    const std::string& transactionId = purchase.Product.TransactionID;
    // The receipt's order ID wins, and the store's transaction ID stands in when there is none.
    // The revenue entry below carries the transaction ID in either case.
    Json parameters = ParametersOf(purchase, ExtractStoreOrderId(purchase).value_or(transactionId));
    if (!purchase.PurchaseToken.empty())
        parameters[PURCHASE_TOKEN_PARAMETER] = purchase.PurchaseToken;

    const Sdk::ProductMetadata price = purchase.Price();
    _tracker.TrackEvent(_tracker.PurchaseToken(), parameters,
                        {.Revenue = {{price.LocalizedPrice(), price.IsoCurrencyCode, transactionId}}});
}

void PurchasingTracker::TrackStoreSubscription(IPurchaseAnalyticsProperties& purchase)
{
    _tracker.Logger().Log("Subscription");
    const Sdk::ProductMetadata price = purchase.Price();
    const std::optional<std::string> orderId = ExtractStoreOrderId(purchase);
    const auto subscription = _tracker.WrapperFactory().CreateStoreSubscriptionWrapper(
        Engine::ToText(price.LocalizedPriceMicros), price.IsoCurrencyCode, purchase.Product.Id, orderId,
        purchase.ReceiptSignature, purchase.RawPurchaseToken);

    // Without a date the record's purchase time is left unset, and the log line shows an empty
    // one.
    const std::string purchaseTime = purchase.PurchaseDate ? UnixMilliseconds(*purchase.PurchaseDate) : "";
    if (purchase.PurchaseDate)
        subscription->SetPurchaseTime(purchaseTime);
    // The common properties are merged in by hand because this record does not pass through
    // TrackEvent.
    const Json parameters = Merged(ParametersOf(purchase, orderId), _tracker.CommonProperties().Formatted());
    AddCallbackParameters(*subscription, parameters);

    // Built for the log alone. The signature and the raw purchase token go into the record but are
    // kept out of here.
    const Json terms = {
        {"price", price.LocalizedPriceMicros}, {"currency", price.IsoCurrencyCode}, {"purchase_time", purchaseTime}};
    _tracker.Logger().Log("TrackStoreSubscription " + LogText(Merged(terms, parameters)));
    _tracker.Wrapper().TrackStoreSubscription(*subscription);
}

std::optional<std::string> PurchasingTracker::ExtractStoreOrderId(IPurchaseAnalyticsProperties& purchase) const
{
    // Text that does not parse and a receipt without "orderId" end the same way: a log line that
    // leaves out the receipt, and no ID.
    if (const auto receipt = Engine::ParseJson(purchase.Receipt); receipt && receipt->contains("orderId"))
        return PropertyText(receipt->at("orderId"));
    _tracker.Logger().Log("Invalid receipt JSON");
    return std::nullopt;
}

}
