#pragma once

#include "engine/core/Event.h"
#include "framework/container/Service.h"
#include "monetization/purchasing/InAppPurchasingService.h"

#include <string>

namespace App
{

class AdService;

/// Sells the products of `ShopProductsConfig`, and hands what the store delivers to the shop.
class IAPService : public Corvana::Framework::Service, public Corvana::Framework::InAppPurchasingService
{
public:
    static void Describe(Corvana::Framework::Descriptor<IAPService>& type);

    IAPService(Corvana::Framework::IPurchasingAnalyticsTracker* analyticsTracker, AdService& adService);

    /// A developer's switch: at the next start every product is consumable, and so can be bought again.
    static bool DebugConsumeIAPs();
    static void SetDebugConsumeIAPs(bool consume);

    bool CheckProductIsAvailable(const std::string& sku) const;
    /// Covers the round, if there is one, with its waiting screen.
    static void ShowPreloader(bool show);

    /// Carries the sku. Deliveries wait until it has a handler, which must credit the goods before it returns.
    Engine::Event<const std::string&, Corvana::Framework::PurchaseDelivery> OnDelivered;

protected:
    bool ReadyToCredit() const override { return OnDelivered.HasHandlers(); }
    void OnPurchaseSucceeded(const Sdk::StoreProduct& product, Corvana::Framework::PurchaseDelivery delivery) override;

private:
    void Initialize();
};

}
