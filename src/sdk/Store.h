#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sdk
{

enum class ProductType
{
    Consumable,
    NonConsumable,
    Subscription,
};

/// Values of a receipt's member "Store".
namespace StoreNames
{
inline constexpr std::string_view ANDROID_STORE = "AndroidStore";
inline constexpr std::string_view SECOND_ANDROID_STORE = "SecondAndroidStore";
inline constexpr std::string_view APPLE_STORE = "AppleStore";
inline constexpr std::string_view MAC_STORE = "MacStore";
}

/// Store name to the id that a product has there.
using StoreIDs = std::map<std::string, std::string, std::less<>>;

/// Something that a product gives.
struct Payout
{
    std::string Type;
    double Quantity = 0;
};

/// A product as the game registers it.
struct ProductDefinition
{
    std::string Id;
    ProductType Type = ProductType::Consumable;
    Sdk::StoreIDs StoreIDs;
    std::vector<Payout> Payouts;
    /// The list price. A real store ignores it and uses its own catalogue.
    std::int64_t PriceUsdMicros = 0;
};

struct ProductMetadata
{
    std::string LocalizedTitle;
    std::string LocalizedPriceString;
    std::int64_t LocalizedPriceMicros = 0;
    std::string IsoCurrencyCode;

    double LocalizedPrice() const { return static_cast<double>(LocalizedPriceMicros) / 1e6; }
};

/// A product as the store knows it.
struct StoreProduct
{
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
    bool AvailableToPurchase = false;
    std::optional<ProductMetadata> Metadata;
    /// JSON text with "Store", "TransactionID" and "Payload"; absent while the product is not owned. Never log it.
    std::optional<std::string> Receipt;
    std::string TransactionID;
};

/// What the Android store has on record about one transaction.
struct ReceiptRecord
{
    std::string PurchaseToken;
    std::chrono::sys_time<std::chrono::milliseconds> PurchaseDate;
};

/// A flag that is absent is one that the store does not support.
struct SubscriptionInfo
{
    std::optional<bool> Subscribed;
    std::optional<bool> Expired;
    std::optional<bool> Cancelled;
    std::optional<bool> FreeTrial;
};

enum class InitializationFailureReason
{
    PurchasingUnavailable,
    NoProductsAvailable,
};

enum class PurchaseFailureReason
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
};

std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

enum class PurchaseOrigin
{
    /// Paid and not finished yet. The store reports it again at every start until it is.
    Unfinished,
    /// Finished long ago, and reported again by `RestoreTransactions`.
    Restored,
};

/// The store's answers, all on the main loop.
class IStoreListener
{
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual void ProcessPurchase(const StoreProduct& product, PurchaseOrigin origin) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    /// The purchase waits for somebody's approval, and is reported like any other once it has it.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;

protected:
    ~IStoreListener() = default;
};

/// The in-app purchase store.
class IStore
{
public:
    static constexpr const char* NAME = "the store";

    /// Receives the error's text, or nothing on success.
    using Completion = std::function<void(std::optional<std::string>)>;

    virtual ~IStore() = default;

    virtual void StartOnlineServices(const std::string& environment, Completion done) = 0;

    /// `listener` must stay alive until it is passed to `RemoveListener`.
    virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue) = 0;
    virtual void RemoveListener(const IStoreListener& listener) = 0;
    virtual bool Initialized() const = 0;

    /// Empty until the store is initialised.
    virtual std::vector<StoreProduct> Products() const = 0;

    virtual void SetObfuscatedAccountId(const std::string& id) = 0;
    virtual void SetObfuscatedProfileId(const std::string& id) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;

    /// Tells the store that the goods have been handed over for good; a consumable can then be bought again.
    virtual void FinishTransaction(const std::string& transactionId) = 0;

    /// True on Apple's platforms, where owned products come back through `RestoreTransactions` only.
    virtual bool RestoresTransactions() const = 0;
    virtual void RestoreTransactions(Completion done) = 0;

    virtual std::optional<ReceiptRecord> FindReceiptRecord(const std::string& transactionId) const = 0;

    /// Store-specific product id to the text that describes its introductory price.
    virtual std::map<std::string, std::string> IntroductoryPrices() const = 0;
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(
        const StoreProduct& product, const std::optional<std::string>& introductoryPrice) const = 0;
};

}
