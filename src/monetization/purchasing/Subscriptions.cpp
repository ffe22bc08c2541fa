/*
 * Keeps what the store says of each subscription, together with a set of active product ids that
 * IsActive consults. ReadAll walks the store's products and passes those with a usable receipt to
 * Update, which can also be called for a single product.
 */
#include "monetization/purchasing/Subscriptions.h"

#include "engine/core/Console.h"
#include "monetization/purchasing/Receipts.h"

namespace Corvana::Framework
{

using Engine::Console;

void Subscriptions::ReadAll(const Sdk::IStore& store)
{
    // Infos from an earlier read would otherwise outlive products that this pass skips.
    _subscriptionInfos.clear();
    for (const Sdk::StoreProduct& product : store.Products())
    {
        if (!product.AvailableToPurchase || product.Type != Sdk::ProductType::Subscription)
            continue;
        Console::Info("[InAppPurchasingService]   The product is a subscription - " + product.StoreSpecificId);
        if (!product.Receipt)
        {
            Console::Info("[InAppPurchasingService]   The product should have a valid receipt");
            _activeSubscriptions.erase(product.Id);
        }
        else if (Receipts::DescribesSubscription(*product.Receipt))
            Update(store, product);
    }
}

std::optional<Sdk::SubscriptionInfo> Subscriptions::Update(const Sdk::IStore& store, const Sdk::StoreProduct& product)
{
    const auto prices = store.IntroductoryPrices();
    const auto price = prices.find(product.StoreSpecificId);
    const auto info =
        store.GetSubscriptionInfo(product, price == prices.end() ? std::nullopt : std::optional(price->second));
    // Without an answer from the store, both the info map and the active set stay untouched.
    if (!info)
        return std::nullopt;

    _subscriptionInfos[product.Id] = *info;
    // Each flag may be absent, and absent equals neither true nor false. Subscribed must therefore
    // be present and true, while a missing Expired or Cancelled doesn't stand in the way.
    const bool active = info->Subscribed == true && info->Expired != true && info->Cancelled != true;
    if (active)
        _activeSubscriptions.insert(product.Id);
    Console::Info((active ? "   SUBSCRIPTION ACTIVE - " : "Subscription not active - ") + product.Id);
    return info;
}

}
