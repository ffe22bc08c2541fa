/*
 * Starts the store, begins purchases and sees each one through until the store is told that it is
 * finished. What the store reports arrives in ProcessPurchase, which tracks new purchases at once
 * and leaves the goods to CreditAndFinish. That coroutine waits for ReadyToCredit, delivers, marks
 * the transaction, saves and finishes it, and this order must hold. Products owned from before are
 * delivered again through Redeliver, which touches no transaction. `_newPurchase` links a
 * BuyProduct call to the purchase that follows, so that repeats are not tracked.
 */
#include "monetization/purchasing/InAppPurchasingService.h"

#include "engine/core/CompletionSource.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "monetization/ads/AdContracts.h"
#include "monetization/purchasing/CreditedTransactions.h"
#include "monetization/purchasing/Receipts.h"
#include "sdk/Installed.h"

#include <cmath>
#include <utility>

namespace Corvana::Framework
{

using namespace Engine;
using Sdk::ProductType;
using Sdk::StoreProduct;

namespace
{

constexpr auto INITIALIZATION_RETRY_DELAY = 3000ms;
constexpr auto SAVE_RETRY_DELAY = 1s;
constexpr double MICROS_PER_DOLLAR = 1e6;
constexpr const char* PREFS_HAS_PAID = "Analytics.HasPaid";
constexpr const char* LEGACY_PREFS_HAS_PAID[] = {"payer", "HasPaid", "Persistent_payer"};
constexpr const char* LOG_PREFIX = "[InAppPurchasingService] ";

template <typename... Args>
void Log(std::string_view pattern, const Args&... arguments)
{
    Console::Info(LOG_PREFIX + Format(pattern, arguments...));
}

template <typename... Args>
void LogError(std::string_view pattern, const Args&... arguments)
{
    Console::Error(LOG_PREFIX + Format(pattern, arguments...));
}

bool ReadHasPaid()
{
    // The current key decides if it exists; otherwise the first older key found does, in the order
    // of the list.
    if (Preferences::HasKey(PREFS_HAS_PAID))
        return Preferences::GetInt(PREFS_HAS_PAID) == 1;
    for (const char* key : LEGACY_PREFS_HAS_PAID)
        if (Preferences::HasKey(key))
            return Preferences::GetInt(key) != 0;
    return false;
}

}

InAppPurchasingService::InAppPurchasingService(IAdService* adService, IPurchasingAnalyticsTracker* analyticsTracker)
    : _store(Sdk::Get<Sdk::IStore>()), _adService(adService), _analyticsTracker(analyticsTracker)
{
}

InAppPurchasingService::~InAppPurchasingService()
{
    // Keeps the store from calling a listener that is gone.
    _store.RemoveListener(*this);
}

void InAppPurchasingService::AddProduct(const std::string& id, ProductType type, double priceUsd,
                                        Sdk::StoreIDs storeIDs, std::vector<Sdk::Payout> payouts)
{
    // The price is kept in whole millionths: 4.99 becomes 4990000. Rounding matters, as plain
    // truncation could lose one when the product falls just below a whole number. Adding an id
    // again replaces its product.
    _catalogue[id] = {id, type, std::move(storeIDs), std::move(payouts), std::llround(priceUsd * MICROS_PER_DOLLAR)};
}

void InAppPurchasingService::Initialize()
{
    // The flag allows one start at a time. It stays set after a success, and RetryInitialization
    // clears it after a failure.
    if (!Initialized() && !std::exchange(_initializationStarted, true))
        GetScope().Run(InitializeRoutine());
}

bool InAppPurchasingService::Initialized() const
{
    return _store.Initialized();
}

std::optional<StoreProduct> InAppPurchasingService::GetProduct(const std::string& productId) const
{
    for (StoreProduct& product : _store.Products())
        if (product.Id == productId)
            return std::move(product);
    return std::nullopt;
}

bool InAppPurchasingService::BuyProduct(const std::string& productId, const std::string& location)
{
    // This also starts the store if it is not running, so a later attempt may succeed.
    if (!CheckInitialized())
    {
        TrackFailure(productId, location, "Not initialized");
        Log("BuyProductID FAIL. Not initialized.");
        return false;
    }
    if (const auto product = GetProduct(productId); !product || !product->AvailableToPurchase)
    {
        TrackFailure(productId, location, "Not purchasing product");
        Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return false;
    }

    if (const std::string profileId = StoreProfileIdGetter ? StoreProfileIdGetter() : ""; !profileId.empty())
    {
        _store.SetObfuscatedAccountId(profileId);
        _store.SetObfuscatedProfileId(profileId);
    }
    // Coming back from the store's screen must not bring an ad.
    if (_adService)
        _adService->Interstitial().SetResetTimerOnAppUnpaused(true);
    // Both are set before the store is called, so that an answer arriving during the call already
    // finds them. TrackFailure reports the location if the purchase fails.
    _purchaseLocation = location;
    _newPurchase = true;
    Log("Purchasing product asychronously: '{0}'", productId);
    _store.InitiatePurchase(productId);
    return true;
}

void InAppPurchasingService::RestorePurchases()
{
    if (!CheckInitialized())
        return Log("RestorePurchases FAIL. Not initialized.");
    // A store that cannot restore is served from the receipts of the products it already lists.
    if (!_store.RestoresTransactions())
        return RedeliverOwnedProducts();

    Log("RestorePurchases started ...");
    _store.RestoreTransactions([](const std::optional<std::string>& error) {
        Log("RestorePurchases continuing: {0}", !error);
        if (error)
            Log("{0}", *error);
    });
}

void InAppPurchasingService::OnInitialized()
{
    Log("OnInitialized");
    // On such stores lasting goods are renewed at each start, without the player asking for it.
    if (!_store.RestoresTransactions())
        RedeliverOwnedProducts();
    _subscriptions.ReadAll(_store);
}

void InAppPurchasingService::OnInitializeFailed(Sdk::InitializationFailureReason reason, const std::string& message)
{
    Log("OnInitializeFailed InitializationFailureReason: {0} - {1}", Sdk::ToString(reason), message);
    RetryInitialization();
}

void InAppPurchasingService::ProcessPurchase(const StoreProduct& product, Sdk::PurchaseOrigin origin)
{
    // The flag is used up by the first purchase that arrives. One that comes back after a restart
    // finds it false, so a product other than a subscription is credited without being tracked
    // twice.
    bool isNew = std::exchange(_newPurchase, false);
    // Subscriptions go by their own record instead: one that is already active is not new,
    // whatever the flag said.
    if (product.Type == ProductType::Subscription)
        isNew = NoteSubscription(product);

    // The message in the other branch is Russian for "old purchase (not recording)".
    if (isNew)
        TrackPurchase(product);
    else
        Log("СТАРАЯ ПОКУПКА (НЕ ЗАПИСЫВАЕМ)");
    Log("ProcessPurchase: PASS. Product: '{0}'", product.Id);
    GetScope().Run(CreditAndFinish(product, origin));
}

void InAppPurchasingService::OnPurchaseFailed(const StoreProduct& product, Sdk::PurchaseFailureReason reason)
{
    // Otherwise the next repeated delivery would be tracked as a new purchase.
    _newPurchase = false;
    OnPurchaseFailed(product);
    EventDispatcher::Dispatch(PurchaseFailedEvent());
    TrackFailure(product.Id, _purchaseLocation, Sdk::ToString(reason));
    Log("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.StoreSpecificId,
        Sdk::ToString(reason));
}

void InAppPurchasingService::OnPurchaseDeferred(const StoreProduct& product)
{
    // `_newPurchase` stays set, so a deferred purchase that is the next to arrive in this run is
    // still tracked as new.
    Log("Purchase deferred: {0}", product.Id);
}

Task<> InAppPurchasingService::InitializeRoutine()
{
    // Once these services have started, a retry of the store skips them; if they failed, each
    // retry tries them again.
    if (!_gamingServicesInitialized)
        co_await StartOnlineServices();

    std::vector<Sdk::ProductDefinition> products;
    for (const auto& [id, product] : _catalogue)
        products.push_back(product);
    try
    {
        _store.Initialize(*this, std::move(products));
    }
    catch (const std::exception& error)
    {
        // Started again, as after a failure the store reports: the routine would otherwise end with the start marked
        // as under way, and the store would never start.
        LogError("An error occurred while starting the store: {0}", error.what());
        RetryInitialization();
    }
}

// The store works without them, so a failure is only logged.
Task<> InAppPurchasingService::StartOnlineServices()
{
    std::optional<std::string> failure;
    try
    {
        const CompletionSource<std::optional<std::string>> outcome;
        _store.StartOnlineServices("production", [outcome](auto error) { outcome.TrySetResult(std::move(error)); });
        failure = co_await outcome.Wait();
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }

    _gamingServicesInitialized = !failure;
    if (failure)
        LogError("An error occurred during services initialization: {0}", *failure);
}

void InAppPurchasingService::RetryInitialization()
{
    // Cleared first, or the delayed Initialize would do nothing. A BuyProduct during the delay can
    // start the store at once; the timer's call then does nothing while that start is under way or
    // has succeeded.
    _initializationStarted = false;
    GetScope().After(INITIALIZATION_RETRY_DELAY, [this] { Initialize(); }, Clock::Real);
}

bool InAppPurchasingService::CheckInitialized()
{
    Initialize();
    return Initialized();
}

Task<> InAppPurchasingService::CreditAndFinish(StoreProduct product, Sdk::PurchaseOrigin origin)
{
    // The product is taken by value because this wait can outlast the caller's reference.
    co_await WaitUntil([this] { return ReadyToCredit(); });

    // Looked up after the wait, not before: if the same transaction was reported twice meanwhile,
    // the second finds the mark left by the first. A marked consumable, say "T1" after a crash
    // between saving and finishing, skips both branches and is only saved and finished; a marked
    // lasting product is delivered as Repeated.
    if (origin == Sdk::PurchaseOrigin::Unfinished && !CreditedTransactions::Contains(product.TransactionID))
    {
        // The mark comes after the goods. If OnPurchaseSucceeded throws, neither the mark nor
        // FinishTransaction is reached, and the store will bring the purchase again.
        Preferences::Together([&] {
            Deliver(product, PurchaseDelivery::First);
            CreditedTransactions::Add(product.TransactionID);
        });
    }
    else if (product.Type != ProductType::Consumable)
        Deliver(product, PurchaseDelivery::Repeated);

    // The store repeats only unfinished transactions, so finishing before the save has succeeded
    // could lose the goods for good. Hence it tries once a second for as long as it takes.
    while (!Preferences::Save())
        co_await DelayReal(SAVE_RETRY_DELAY);
    _store.FinishTransaction(product.TransactionID);
}

Task<> InAppPurchasingService::Redeliver(StoreProduct product)
{
    co_await WaitUntil([this] { return ReadyToCredit(); });
    Deliver(product, PurchaseDelivery::Repeated);
}

void InAppPurchasingService::RedeliverOwnedProducts()
{
    // A receipt shows that the player owns the product. Consumables are left out, as they would be
    // paid out again, and so are subscriptions.
    for (const auto& [id, definition] : _catalogue)
        if (auto product = GetProduct(id); product && product->Receipt && product->Type == ProductType::NonConsumable)
            GetScope().Run(Redeliver(std::move(*product)));
}

void InAppPurchasingService::Deliver(const StoreProduct& product, PurchaseDelivery delivery)
{
    // Left unguarded on purpose, so that its exception stops the crediting. An exception from a
    // listener below must not do that, or goods already handed over would go unmarked and be
    // credited again.
    OnPurchaseSucceeded(product, delivery);
    // The goods are handed over by now, whatever a listener makes of it.
    RunGuarded([&] { EventDispatcher::Dispatch(PurchaseSucceededEvent{{}, product, delivery}); });
}

/// Gives whether the subscription is new.
bool InAppPurchasingService::NoteSubscription(const StoreProduct& product)
{
    if (_subscriptions.IsActive(product.Id))
        return false;
    // Without a receipt there is nothing to read: no trial is reported, but the subscription still
    // counts as new.
    const auto info = product.Receipt ? _subscriptions.Update(_store, product) : std::nullopt;
    if (info && info->FreeTrial == true)
    {
        StartSubscriptionTrialAnalyticsProperties trial;
        trial.ProductID = product.Id;
        trial.PriceUsd = PriceUsd(product.Id);
        Track([&](auto& tracker) { tracker.TrackStartSubscriptionTrial(trial); });
    }
    return true;
}

void InAppPurchasingService::TrackPurchase(const StoreProduct& product)
{
    PurchaseAnalyticsProperties purchase;
    purchase.Product = product;
    purchase.PriceUsd = PriceUsd(product.Id);
    // Must be read before MarkPaid below, or no purchase would ever be the first.
    purchase.IsFirstPayment = !HasPaid();
    // A receipt that cannot be read costs the report its details, not the report itself.
    RunGuarded([&] { Receipts::ReadInto(purchase, _store); });

    Track([&](auto& tracker) { tracker.TrackPurchase(purchase); });
    MarkPaid();
    Track([](auto& tracker) { tracker.AddPurchasesCount(1); });
}

void InAppPurchasingService::TrackFailure(const std::string& productId, const std::string& location,
                                          std::string_view reason)
{
    PurchaseFailedAnalyticsProperties failure;
    failure.ProductID = productId;
    failure.Location = location;
    failure.Reason = reason;
    Track([&](auto& tracker) { tracker.TrackPurchaseFailed(failure); });
}

// A tracker's error must never cost the player a purchase.
void InAppPurchasingService::Track(const std::function<void(IPurchasingAnalyticsTracker&)>& call)
{
    if (_analyticsTracker)
        RunGuarded([&] { call(*_analyticsTracker); });
}

double InAppPurchasingService::PriceUsd(const std::string& productId) const
{
    const Sdk::ProductDefinition* product = _catalogue.Find(productId);
    // A product that is not in the catalogue is reported with a price of 0.
    return product ? static_cast<double>(product->PriceUsdMicros) / MICROS_PER_DOLLAR : 0;
}

bool InAppPurchasingService::HasPaid()
{
    // Preferences are read once; after that the answer comes from memory.
    if (!_hasPaid)
        _hasPaid = ReadHasPaid();
    return *_hasPaid;
}

void InAppPurchasingService::MarkPaid()
{
    // Writes when the value was false or not yet read. A payer known only from an older key is
    // already true here, so the current key is not written and the older keys must stay readable.
    if (std::exchange(_hasPaid, true) != true)
        Preferences::SetInt(PREFS_HAS_PAID, 1);
}

}
