#pragma once

#include "engine/scene/Component.h"

#include <QPointer>

#include <optional>
#include <string>

namespace Corvana::Framework
{
enum class PurchaseDelivery;
}

namespace Sdk
{
struct ProductMetadata;
}

namespace App
{

class ShopPopup;
class SkipsRewardPopup;
struct ShopProduct;

/// Turns what the store delivers into the game's goods, and opens the shop and the one-time gift of skips.
class ShopController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct ProductPrice
    {
        /// Absent for an unknown product, and for one that the store sells without naming a price.
        std::optional<std::string> Text;
        /// The product's coins, or else its skips.
        int Amount = 0;
    };

    using Component::Component;

    /// Null while the main scene is not loaded.
    static ShopController* Instance();

    /// The store's price, or the list price while the store does not offer the product.
    static ProductPrice GetProductPrice(const std::string& sku);
    static std::optional<std::string> GetAvailableProductPrice(const std::string& sku);
    static std::optional<Sdk::ProductMetadata> FindStorePrice(const std::string& sku);

    static void OnBuyButtonClicked(const std::string& sku);
    static void RestorePurchasesClickHandler();
    static void GetItemRewards(const ShopProduct& product);
    /// Whoever has had skips, bought or given, gets no gift of them afterwards.
    static void GrantSkips(int amount, const std::string& location);

    void ShowShopPopup(bool addToQueue);
    void TryToShowSkipsRewardPopup(bool addToQueue);

    /// Goods come with the first delivery of a transaction. A repeated one only switches ads off.
    void OnPurchaseSuccess(const std::string& sku, Corvana::Framework::PurchaseDelivery delivery);

protected:
    void OnCreated() override;

private:
    void Credit(const ShopProduct& product);

    QPointer<ShopPopup> mShopPopup;
    QPointer<SkipsRewardPopup> mSkipsRewardPopup;
};

}
