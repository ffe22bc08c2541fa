/*
 * Registers the shop's products with the purchasing base class at construction and passes finished
 * purchases on as an event. The table in `ShopProductsConfig` supplies sku, kind and price, while
 * a stored debug switch can make every product consumable for one start. Deliveries depend on
 * `OnDelivered` having a handler, since `ReadyToCredit` reports just that.
 */
#include "game/shell/purchases/IAPService.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "framework/container/Descriptor.h"
#include "game/round/GameController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/config/AppDataContainer.h"
#include "game/shell/purchases/ShopProductsConfig.h"

namespace App
{

using namespace Corvana::Framework;

namespace
{
constexpr auto DEBUG_CONSUME_KEY = "debugConsumeIAPs";
}

void IAPService::Describe(Descriptor<IAPService>& type)
{
    // The types must match the constructor's parameters, in the same order.
    type.Constructor<IPurchasingAnalyticsTracker*, AdService&>();
}

IAPService::IAPService(IPurchasingAnalyticsTracker* analyticsTracker, AdService& adService)
    : InAppPurchasingService(&adService, analyticsTracker)
{
    // The China builds sell nothing.
    if (!AppDataContainer::Instance().IsChinaBuild())
        Initialize();
}

bool IAPService::DebugConsumeIAPs()
{
    return Engine::Preferences::GetInt(DEBUG_CONSUME_KEY) == 1;
}

void IAPService::SetDebugConsumeIAPs(bool consume)
{
    Engine::Preferences::SetInt(DEBUG_CONSUME_KEY, consume ? 1 : 0);
    Engine::Console::Info(Engine::Format("Set DebugConsumeIAPs value: {0}", consume));
}

void IAPService::Initialize()
{
    const bool consumeAll = DebugConsumeIAPs();
    // Read first and cleared straight after, so the switch works for a single start and must be
    // set again for another.
    SetDebugConsumeIAPs(false);

    for (const auto& [sku, product] : ShopProductsConfig::SHOP_PRODUCTS)
    {
        // A product flagged `NonConsumable` is registered as such in a normal start and as
        // consumable when the switch was on. Coin and skip packs without the flag are consumable
        // either way.
        const bool lasting = product.NonConsumable && !consumeAll;
        AddProduct(sku, lasting ? Sdk::ProductType::NonConsumable : Sdk::ProductType::Consumable, product.PriceUsd);
    }
    // The qualifier is needed: a bare `Initialize()` would call this very method again. It comes
    // after the loop, so the base starts with the full list of products.
    InAppPurchasingService::Initialize();
}

bool IAPService::CheckProductIsAvailable(const std::string& sku) const
{
    if (!Initialized())
        return false;
    // A sku that the service does not know gives false, just like one that is known but cannot be
    // bought now.
    const auto product = GetProduct(sku);
    return product && product->AvailableToPurchase;
}

void IAPService::ShowPreloader(bool show)
{
    // Outside a round there is no controller, and the call does nothing.
    if (GameController* round = GameController::Instance())
        round->ShowPreloader(show);
}

void IAPService::OnPurchaseSucceeded(const Sdk::StoreProduct& product, PurchaseDelivery delivery)
{
    OnDelivered.Raise(product.Id, delivery);
}

}
