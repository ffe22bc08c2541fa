/*
 * Shows the skips offer at a discounted or a full price and starts its purchase. Init settles
 * which of the two applies, and the prices, the skips amount and the product that is bought all
 * follow from that choice. A successful purchase is only animated here; closing steps the offer
 * and then tells the listeners.
 */
#include "game/meta/offers/RemoveAdsPopup.h"

#include "engine/scene/Geometry.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/meta/offers/SpecialOfferController.h"
#include "game/meta/shop/ShopController.h"
#include "game/shell/currency/CurrencyWidget.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/purchases/IAPService.h"
#include "game/shell/purchases/ShopProductsConfig.h"
#include "game/shell/services/Services.h"

namespace App
{

namespace
{
constexpr const char* FULL_PRICE_SKU = ShopProductsConfig::SKU_REMOVE_ADS_ALT;
constexpr const char* DISCOUNT_SKU = ShopProductsConfig::SKU_REMOVE_ADS_ALT_DISCOUNT;
}

void RemoveAdsPopup::Init(int durationTime, bool onCooldown)
{
    // Must be set before SetupPrices, which reads it. It is not changed when the clock runs out,
    // so the buy button keeps to the product whose price is on show.
    mDiscounted = SpecialOfferController::Instance()->IsRemoveAdsOfferAvailable() && !onCooldown;
    SetupPrices();
    emit offerChanged();
    StartTimer(durationTime);
}

void RemoveAdsPopup::SetupPrices()
{
    std::string fullPrice = DefaultPrice(SpecialOfferController::REMOVE_ADS_ALT_DEFAULT_PRICE);
    std::string discountPrice = DefaultPrice(SpecialOfferController::REMOVE_ADS_ALT_DISCOUNT_PRICE);
    mSkipsText = SpecialOfferController::DEFAULT_SKIPS_AMOUNT;

    // Both or neither, so that the two prices are in one currency.
    const IAPService& store = *Services::IAPService();
    if (store.CheckProductIsAvailable(FULL_PRICE_SKU) && store.CheckProductIsAvailable(DISCOUNT_SKU))
    {
        const auto full = ShopController::GetProductPrice(FULL_PRICE_SKU);
        const auto discount = ShopController::GetProductPrice(DISCOUNT_SKU);
        // A product without a price text keeps its default, while the amount below is still taken
        // from the store's answer.
        fullPrice = full.Text.value_or(fullPrice);
        discountPrice = discount.Text.value_or(discountPrice);
        mSkipsText = "x" + QString::number(mDiscounted ? discount.Amount : full.Amount);
    }

    // With the default prices, a live offer shows 3.99 with 6.65 as the old price and 40 percent;
    // otherwise 6.65 stands alone, and the missing old price becomes an empty text.
    if (mDiscounted)
        SetPrices(discountPrice, fullPrice, SpecialOfferController::GetRemoveAdsDiscount());
    else
        SetPrices(fullPrice, std::nullopt, 0);
}

void RemoveAdsPopup::OnFirstRun()
{
    mCoinsWidget->SetValueInstantly(UserData::Instance().coins);
    mSkipsWidget->SetValueInstantly(UserData::Instance().skips);
}

void RemoveAdsPopup::OnBuyButtonPressed()
{
    MainMenuController::Instance()->BuyIAP(mDiscounted ? DISCOUNT_SKU : FULL_PRICE_SKU, "RemoveAdsPopup");
}

void RemoveAdsPopup::OnPurchaseSuccess(const ShopProduct& product)
{
    // A purchase may succeed when the popup is not on screen, and then there is nothing to animate
    // or close.
    if (!isVisible())
        return;

    MarkBought();
    const QPointF start = Engine::StagePosition(*this);
    if (product.CoinsAmount > 0)
        mCoinsWidget->AddValue(product.CoinsAmount, start);
    if (product.SkipsAmount > 0)
        mSkipsWidget->AddValue(product.SkipsAmount, start, [this] { OnButtonClosePressed(); });
}

void RemoveAdsPopup::OnClosing(int secondsLeft)
{
    // The offer is stepped before the event goes out, because the controller's handler asks
    // whether it is on cooldown to decide about refreshing the buttons.
    SpecialOfferController::Instance()->UpdateAndGetIsRemoveAdsOfferCurrentlyAvailable();
    EventController::Invoke(EventMessage::OnRemoveAdsPopupClosed, secondsLeft);
}

}

#include "moc_RemoveAdsPopup.cpp"
