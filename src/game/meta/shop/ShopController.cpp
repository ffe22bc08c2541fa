/*
 * Looks up prices for the shop and credits what the purchase service delivers. A delivery enters
 * at `OnPurchaseSuccess`, goes through `Credit`, which picks the popup that presents it, and ends
 * in `GetItemRewards`, which changes the player's balances. The special offer leaves that path
 * early and is handled by its own controller. The static methods need no instance, while
 * deliveries and the popups opened here belong to the published one.
 */
#include "game/meta/shop/ShopController.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Published.h"
#include "engine/ui/Popups.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/meta/offers/RemoveAdsPopup.h"
#include "game/meta/offers/SpecialOfferController.h"
#include "game/meta/shop/Prices.h"
#include "game/meta/shop/ShopPopup.h"
#include "game/meta/shop/SkipsRewardPopup.h"
#include "game/round/GameController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/purchases/IAPService.h"
#include "game/shell/purchases/ShopProductsConfig.h"
#include "game/shell/services/Services.h"

using namespace Engine;
using Corvana::Framework::PurchaseDelivery;

namespace App
{

namespace
{

constexpr const char* LOCATION = "ShopPopup";

Published<ShopController> instance;

bool IsSkipsGiftDue()
{
    // Due only to a player with no skips who was never granted any. With a threshold of 3, it is
    // due from a count of 3 games on. A configured gift of 0 is never due, since the popup would
    // have nothing to give.
    const UserData& user = UserData::Instance();
    return AppConfig::GetSkipsEnabled() && user.skips <= 0 && !user.skipsFree &&
           user.totalGamesCount >= AppConfig::GetSkipsFreeAfterRound() && AppConfig::GetSkipsFreeCount() > 0;
}

}

ShopController* ShopController::Instance()
{
    return instance.Get();
}

void ShopController::OnCreated()
{
    // Two listening controllers would credit one delivery twice, so the older one is taken off the
    // signal before it is destroyed.
    if (ShopController* older = Instance())
    {
        Services::IAPService()->OnDelivered.Remove(older, &ShopController::OnPurchaseSuccess);
        Destroy(older);
    }
    instance.Set(this);
    Services::IAPService()->OnDelivered.Add(this, &ShopController::OnPurchaseSuccess);
}

ShopController::ProductPrice ShopController::GetProductPrice(const std::string& sku)
{
    const ShopProduct* product = ShopProductsConfig::GetShopProductById(sku);
    if (!product)
        return {};

    const int amount = product->CoinsAmount != 0 ? product->CoinsAmount : product->SkipsAmount;
    // An available product without a named price gets no text rather than the list price, and
    // `ShopPopupItem` then keeps it from sale.
    if (Services::IAPService()->CheckProductIsAvailable(sku))
        return {GetAvailableProductPrice(sku), amount};
    return {Format("{0} USD", product->PriceUsd), amount};
}

std::optional<std::string> ShopController::GetAvailableProductPrice(const std::string& sku)
{
    const auto price = FindStorePrice(sku);
    return price ? std::optional(Prices::Text(*price)) : std::nullopt;
}

std::optional<Sdk::ProductMetadata> ShopController::FindStorePrice(const std::string& sku)
{
    const auto product = Services::IAPService()->GetProduct(sku);
    // Empty both for an unknown product and for a known one without metadata, so callers need a
    // single test.
    return product ? product->Metadata : std::nullopt;
}

void ShopController::OnBuyButtonClicked(const std::string& sku)
{
    MainMenuController::Instance()->BuyIAP(sku, LOCATION);
}

void ShopController::RestorePurchasesClickHandler()
{
    Services::IAPService()->RestorePurchases();
}

void ShopController::ShowShopPopup(bool addToQueue)
{
    mShopPopup = Popups::Show<ShopPopup>("ShopPopup", addToQueue);
}

void ShopController::TryToShowSkipsRewardPopup(bool addToQueue)
{
    // Evaluated before the gift is checked, so both controllers must exist even when no gift is
    // due. A busy menu only postpones the gift, as a later call checks everything anew.
    const bool menuIsBusy = MainMenuController::Instance()->LevelUp() || GameController::Instance()->mLevelGifts > 0;
    // A second popup behind one that is still waiting its turn would give the gift twice.
    if (IsSkipsGiftDue() && !menuIsBusy && !mSkipsRewardPopup)
        mSkipsRewardPopup = Popups::Show<SkipsRewardPopup>("SkipsRewardPopup", addToQueue);
}

void ShopController::OnPurchaseSuccess(const std::string& sku, PurchaseDelivery delivery)
{
    const ShopProduct* product = ShopProductsConfig::GetShopProductById(sku);
    if (!product)
        return;

    Console::Info("ShopController OnPurchaseSuccess product: " + sku);
    // Crediting a repeated delivery would add the same coins and skips again. Switching ads off
    // can be repeated without adding anything.
    if (delivery == PurchaseDelivery::First)
        Credit(*product);
    else if (product->RemovingAds)
        Services::AdService()->DisableAds();
    // Raised after the crediting, so listeners find the new balances. It follows repeated
    // deliveries too, but not unknown products.
    EventController::Invoke(EventMessage::OnPurchaseSuccess, sku);
}

void ShopController::Credit(const ShopProduct& product)
{
    SpecialOfferController& offers = *SpecialOfferController::Instance();
    // Returns before `GetItemRewards`, so nothing of this offer is credited here.
    if (product.Sku == ShopProductsConfig::SKU_SPECIAL_OFFER)
        return offers.OnPurchaseSuccess();

    const bool isRemoveAdsOffer = product.Sku == ShopProductsConfig::SKU_REMOVE_ADS_ALT ||
                                  product.Sku == ShopProductsConfig::SKU_REMOVE_ADS_ALT_DISCOUNT;
    // The offer's own window comes before the shop. Once that window is gone, an open shop shows
    // the goods instead. The pointer to the shop clears itself when the popup is destroyed.
    if (isRemoveAdsOffer && offers.RemoveAdsWindow())
        offers.RemoveAdsWindow()->OnPurchaseSuccess(product);
    else if (mShopPopup)
        mShopPopup->AnimateItemRewards(product);
    // Runs whether or not a popup was there to present the goods, because the shop's animation
    // changes no balance.
    GetItemRewards(product);
}

void ShopController::GetItemRewards(const ShopProduct& product)
{
    UserData::Instance().hasPaid.SetValue(1);
    // The goods are checked one by one, since a pack may hold several. One with 500 coins and 10
    // skips credits both, although `GetProductPrice` reports just the 500.
    if (product.CoinsAmount > 0)
        Currency::Instance()->Add(product.CoinsAmount, LOCATION);
    if (product.SkipsAmount > 0)
        GrantSkips(product.SkipsAmount, LOCATION);
    if (product.RemovingAds)
        Services::AdService()->DisableAds();
}

void ShopController::GrantSkips(int amount, const std::string& location)
{
    UserData& user = UserData::Instance();
    user.skips.Increase(amount);
    user.skipsFree.SetValue(true);
    // Read after the increase, so the property is the new balance and the event the difference: 3
    // skips plus 5 report 8 and 5.
    Services::AnalyticsService()->SetUserProperty("skips", user.skips.Value());
    Services::AnalyticsService()->TrackSkipsIncreased(location, amount);
}

}

#include "moc_ShopController.cpp"
