#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Scope.h"
#include "monetization/analytics/contracts/PurchasingAnalytics.h"
#include "monetization/purchasing/PurchaseEvents.h"
#include "monetization/purchasing/Subscriptions.h"
#include "sdk/Store.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvana::Framework
{

class IAdService;

/// Sells the game's products through the installed store. The game derives it, registers its products and credits
/// them in `OnPurchaseSucceeded`.
///
/// A paid purchase is never lost and never credited twice. Its goods and the mark that they were credited are saved in
/// one commit, and only then is the store told that it is finished. Killed before the commit, the game is given the
/// purchase again at its next start; killed after it, the game finds the mark and only tells the store.
class InAppPurchasingService : public Engine::Scoped, private Sdk::IStoreListener
{
public:
    /// Either may be null, and must otherwise outlive the service.
    InAppPurchasingService(IAdService* adService, IPurchasingAnalyticsTracker* analyticsTracker);
    virtual ~InAppPurchasingService();

    /// Products must be added before `Initialize`.
    void AddProduct(const std::string& id, Sdk::ProductType type, double priceUsd, Sdk::StoreIDs storeIDs = {},
                    std::vector<Sdk::Payout> payouts = {});

    /// Starts the store, and goes on trying until it has started.
    void Initialize();
    bool Initialized() const;

    std::optional<Sdk::StoreProduct> GetProduct(const std::string& productId) const;
    bool CheckSubscriptionActive(const std::string& productId) const { return _subscriptions.IsActive(productId); }

    /// True when the store's purchase flow was started.
    virtual bool BuyProduct(const std::string& productId, const std::string& location);
    void RestorePurchases();

    /// Gives the account id that the Android store files purchases under. May be empty.
    std::function<std::string()> StoreProfileIdGetter;

protected:
    /// Deliveries wait, checking every frame, until this is true.
    virtual bool ReadyToCredit() const { return true; }

    /// Hands over the goods. They must be in the preferences when this returns: do not put that off, but say
    /// `ReadyToCredit` later. If it throws, the purchase stays unfinished and comes again at the next start.
    virtual void OnPurchaseSucceeded(const Sdk::StoreProduct& /*product*/, PurchaseDelivery /*delivery*/) {}
    virtual void OnPurchaseFailed(const Sdk::StoreProduct& /*product*/) {}

private:
    void OnInitialized() override;
    void OnInitializeFailed(Sdk::InitializationFailureReason reason, const std::string& message) override;
    void ProcessPurchase(const Sdk::StoreProduct& product, Sdk::PurchaseOrigin origin) override;
    void OnPurchaseFailed(const Sdk::StoreProduct& product, Sdk::PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const Sdk::StoreProduct& product) override;

    Engine::Task<> InitializeRoutine();
    Engine::Task<> StartOnlineServices();
    void RetryInitialization();
    bool CheckInitialized();

    Engine::Task<> CreditAndFinish(Sdk::StoreProduct product, Sdk::PurchaseOrigin origin);
    Engine::Task<> Redeliver(Sdk::StoreProduct product);
    void RedeliverOwnedProducts();
    void Deliver(const Sdk::StoreProduct& product, PurchaseDelivery delivery);

    bool NoteSubscription(const Sdk::StoreProduct& product);
    void TrackPurchase(const Sdk::StoreProduct& product);
    void TrackFailure(const std::string& productId, const std::string& location, std::string_view reason);
    void Track(const std::function<void(IPurchasingAnalyticsTracker&)>& call);
    double PriceUsd(const std::string& productId) const;
    bool HasPaid();
    void MarkPaid();

    Sdk::IStore& _store;
    IAdService* _adService;
    IPurchasingAnalyticsTracker* _analyticsTracker;
    Engine::OrderedMap<std::string, Sdk::ProductDefinition> _catalogue;
    Subscriptions _subscriptions;
    bool _initializationStarted = false;
    bool _gamingServicesInitialized = false;
    std::string _purchaseLocation;
    bool _newPurchase = false;
    std::optional<bool> _hasPaid;
};

}
