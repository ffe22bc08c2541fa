#include "sdk/local/Store.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Sdk::Local
{

namespace
{

std::optional<std::string> ErrorUnless(bool succeeded)
{
    return succeeded ? std::nullopt : std::optional<std::string>("The service could not be reached.");
}

}

Store::Store(StateFile file) : _book(std::move(file)) {}

void Store::StartOnlineServices(const std::string&, Completion done)
{
    Answer(StartingServices, [done = std::move(done)](bool succeeded) { done(ErrorUnless(succeeded)); });
}

void Store::Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue)
{
    if (!Configuring.Attempt())
        throw Engine::InvalidOperationException("The store could not be configured.");
    _listener = &listener;
    _catalogue = std::move(catalogue);

    Answer(Starting, [this](bool succeeded) {
        if (!_listener)
            return;
        if (!succeeded)
            return _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                                 "The store could not be reached.");
        if (_catalogue.empty())
            return _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                                 "No product was registered.");

        _initialized = true;
        for (const StoreProduct& product : Products())
            if (IsUnfinished(product))
                Later([this, id = product.Id] { Report(id, PurchaseOrigin::Unfinished); });
        _listener->OnInitialized();
    });
}

void Store::RemoveListener(const IStoreListener& listener)
{
    if (_listener != &listener)
        return;
    _listener = nullptr;
    _initialized = false;
}

std::vector<StoreProduct> Store::Products() const
{
    std::vector<StoreProduct> products;
    if (_initialized)
        for (const ProductDefinition& definition : _catalogue)
            products.push_back(Describe(definition));
    return products;
}

void Store::InitiatePurchase(const std::string& productId)
{
    Later([this, productId] {
        if (const auto reason = WhyNotForSale(productId))
            return ReportFailure(productId, *reason);
        _offered = *FindProduct(productId);
        Screen.Open();
    });
}

void Store::FinishTransaction(const std::string& transactionId)
{
    const Transaction* transaction = _book.FindById(transactionId);
    if (!transaction || !Finishing.Attempt())
        return;
    const auto product = FindProduct(transaction->ProductId);
    if (product && product->Type == ProductType::Consumable)
        _book.Consume(transactionId);
    else
        _book.Finish(transactionId);
}

void Store::RestoreTransactions(Completion done)
{
    Answer(Restoring, [this, done = std::move(done)](bool succeeded) {
        if (succeeded)
            for (const StoreProduct& product : Products())
                if (product.Receipt)
                    Report(product.Id, IsUnfinished(product) ? PurchaseOrigin::Unfinished : PurchaseOrigin::Restored);
        done(ErrorUnless(succeeded));
    });
}

std::optional<ReceiptRecord> Store::FindReceiptRecord(const std::string& transactionId) const
{
    const Transaction* transaction = _book.FindById(transactionId);
    if (!transaction)
        return std::nullopt;
    using std::chrono::milliseconds;
    return ReceiptRecord{transaction->Token,
                         std::chrono::sys_time<milliseconds>(milliseconds(transaction->UnixMilliseconds))};
}

std::optional<SubscriptionInfo> Store::GetSubscriptionInfo(const StoreProduct& product,
                                                           const std::optional<std::string>&) const
{
    if (product.Type != ProductType::Subscription || !product.Receipt)
        return std::nullopt;
    return Subscription;
}

void Store::Buy()
{
    if (!Screen.IsOpen())
        return;
    if (!Paying.Attempt())
        return Refuse(PurchaseFailureReason::PaymentDeclined);
    if (!_book.Pay(_offered.Id))
        return Refuse(PurchaseFailureReason::PurchasingUnavailable);

    GetScope().After(
        Paying.Delay, [this, id = _offered.Id] { Report(id, PurchaseOrigin::Unfinished); }, Engine::Clock::Real);
    Screen.Close();
}

std::optional<StoreProduct> Store::FindProduct(const std::string& productId) const
{
    const auto found = std::ranges::find(_catalogue, productId, &ProductDefinition::Id);
    if (!_initialized || found == _catalogue.end())
        return std::nullopt;
    return Describe(*found);
}

StoreProduct Store::Describe(const ProductDefinition& definition) const
{
    StoreProduct product;
    product.Id = definition.Id;
    const auto ownId = definition.StoreIDs.find(StoreNames::ANDROID_STORE);
    product.StoreSpecificId = ownId == definition.StoreIDs.end() ? definition.Id : ownId->second;
    product.Type = definition.Type;
    product.AvailableToPurchase = !Unavailable.contains(definition.Id);

    const auto ownPrice = PriceMicros.find(definition.Id);
    const std::int64_t micros = ownPrice == PriceMicros.end() ? definition.PriceUsdMicros : ownPrice->second;
    const std::int64_t cents = micros / 10'000;
    product.Metadata = {.LocalizedTitle = definition.Id,
                        .LocalizedPriceString = fmt::format("${}.{:02}", cents / 100, cents % 100),
                        .LocalizedPriceMicros = micros,
                        .IsoCurrencyCode = "USD"};

    if (const Transaction* transaction = _book.FindByProduct(definition.Id))
    {
        product.Receipt = transaction->Receipt();
        product.TransactionID = transaction->Id;
    }
    return product;
}

// An owned product that is now registered as consumable has yet to be used up.
bool Store::IsUnfinished(const StoreProduct& product) const
{
    const Transaction* transaction = _book.FindByProduct(product.Id);
    return transaction && (!transaction->Finished || product.Type == ProductType::Consumable);
}

std::optional<PurchaseFailureReason> Store::WhyNotForSale(const std::string& productId) const
{
    const auto product = FindProduct(productId);
    if (!product || !product->AvailableToPurchase)
        return PurchaseFailureReason::ProductUnavailable;
    if (Screen.IsOpen())
        return PurchaseFailureReason::ExistingPurchasePending;
    if (product->Receipt)
        return PurchaseFailureReason::DuplicateTransaction;
    return std::nullopt;
}

void Store::Refuse(PurchaseFailureReason reason)
{
    if (!Screen.IsOpen())
        return;
    Later([this, id = _offered.Id, reason] { ReportFailure(id, reason); });
    Screen.Close();
}

void Store::Report(const std::string& productId, PurchaseOrigin origin)
{
    if (const auto product = FindProduct(productId); _listener && product && product->Receipt)
        _listener->ProcessPurchase(*product, origin);
}

void Store::ReportFailure(const std::string& productId, PurchaseFailureReason reason)
{
    StoreProduct unknown;
    unknown.Id = unknown.StoreSpecificId = productId;
    if (_listener)
        _listener->OnPurchaseFailed(FindProduct(productId).value_or(unknown), reason);
}

}
