#pragma once

#include "sdk/Store.h"
#include "sdk/local/PurchaseBook.h"
#include "sdk/local/Sheet.h"
#include "sdk/local/StandIn.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Sdk::Local
{

/// The test store. It sells whatever the game registers, at the list price unless it names a price of its own, and no
/// money changes hands.
/// It remembers purchases between runs and reports the unfinished ones again at every start.
class Store final : public IStore, public StandIn
{
public:
    explicit Store(StateFile file = StateFile());

    void StartOnlineServices(const std::string& environment, Completion done) override;
    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue) override;
    void RemoveListener(const IStoreListener& listener) override;
    bool Initialized() const override { return _initialized; }
    std::vector<StoreProduct> Products() const override;
    void SetObfuscatedAccountId(const std::string& id) override { _accountId = id; }
    void SetObfuscatedProfileId(const std::string& id) override { _profileId = id; }
    void InitiatePurchase(const std::string& productId) override;
    void FinishTransaction(const std::string& transactionId) override;
    bool RestoresTransactions() const override { return BehavesLikeApple; }
    void RestoreTransactions(Completion done) override;
    std::optional<ReceiptRecord> FindReceiptRecord(const std::string& transactionId) const override;
    std::map<std::string, std::string> IntroductoryPrices() const override { return {}; }
    std::optional<SubscriptionInfo> GetSubscriptionInfo(
        const StoreProduct& product, const std::optional<std::string>& introductoryPrice) const override;

    /// What the purchase sheet offers, or last offered.
    const StoreProduct& Offered() const { return _offered; }
    const PurchaseBook& Book() const { return _book; }
    const std::string& ObfuscatedAccountId() const { return _accountId; }
    const std::string& ObfuscatedProfileId() const { return _profileId; }

    // What the player can do.
    void Buy();
    void Cancel() { Refuse(PurchaseFailureReason::UserCancelled); }
    void DeclinePayment() { Refuse(PurchaseFailureReason::PaymentDeclined); }

    Sheet Screen{Sheet::Kind::Covering};
    Script StartingServices;
    /// A failure here is thrown by `Initialize`.
    Script Configuring;
    Script Starting{.Delay = std::chrono::milliseconds(200)};
    /// The delay runs from the payment, which is on record by then, to its report.
    Script Paying{.Delay = std::chrono::milliseconds(100)};
    /// A failure here loses the call, so the purchase stays unfinished.
    Script Finishing;
    Script Restoring;
    std::set<std::string> Unavailable;
    /// What the store asks, in micros of a dollar, where that is not the list price. As a real store keeps prices of
    /// its own, this one keeps the skips offer's full price at one that its sale, 40 % off for 3.99, agrees with.
    std::map<std::string, std::int64_t> PriceMicros{{"bingo_offer2", 6'650'000}};
    bool BehavesLikeApple = false;
    /// What the store says of every subscription that the player has.
    SubscriptionInfo Subscription{.Subscribed = true, .Expired = false, .Cancelled = false, .FreeTrial = false};

private:
    std::optional<StoreProduct> FindProduct(const std::string& productId) const;
    StoreProduct Describe(const ProductDefinition& definition) const;
    bool IsUnfinished(const StoreProduct& product) const;
    std::optional<PurchaseFailureReason> WhyNotForSale(const std::string& productId) const;
    void Refuse(PurchaseFailureReason reason);
    void Report(const std::string& productId, PurchaseOrigin origin);
    void ReportFailure(const std::string& productId, PurchaseFailureReason reason);

    PurchaseBook _book;
    IStoreListener* _listener = nullptr;
    std::vector<ProductDefinition> _catalogue;
    bool _initialized = false;
    StoreProduct _offered;
    std::string _accountId;
    std::string _profileId;
};

}
