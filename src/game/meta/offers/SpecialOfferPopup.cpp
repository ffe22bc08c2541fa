/*
 * Shows the special offer's price and rewards, starts its purchase and plays the rewards in once
 * the controller reports success. It keeps its own copy of the rewards for the animation and
 * credits nothing itself. Closing steps the offer and then raises the event that the controller
 * listens to.
 */
#include "game/meta/offers/SpecialOfferPopup.h"

#include "engine/scene/Geometry.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/meta/offers/SpecialOfferController.h"
#include "game/meta/shop/Prices.h"
#include "game/meta/shop/ShopController.h"
#include "game/shell/currency/CurrencyWidget.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/purchases/IAPService.h"
#include "game/shell/purchases/ShopProductsConfig.h"
#include "game/shell/services/Services.h"

using namespace Engine;

namespace App
{

namespace
{
constexpr const char* SKU = ShopProductsConfig::SKU_SPECIAL_OFFER;
constexpr auto REWARD_ANIMATION_TIME = 2s;
}

void SpecialOfferPopup::Init(SpecialOfferRewards rewards, int discount, int durationTime)
{
    mRewards = rewards;
    emit rewardsChanged();

    constexpr double LIST_PRICE = SpecialOfferController::SPECIAL_OFFER_DEFAULT_PRICE;
    const auto price = ShopController::FindStorePrice(SKU);
    // The store's price is used only if it was found and the product can be bought; otherwise 5.99
    // is shown with the default label. In both cases the old price is worked out from the current
    // one and the discount, not asked of the store.
    if (price && Services::IAPService()->CheckProductIsAvailable(SKU))
        SetPrices(Prices::Text(*price), Prices::BeforeDiscount(*price, discount), discount);
    else
        SetPrices(DefaultPrice(LIST_PRICE), Prices::BeforeDiscount(LIST_PRICE, discount), discount);
    StartTimer(durationTime);
}

void SpecialOfferPopup::OnFirstRun()
{
    mCoinsWidget->SetValueInstantly(UserData::Instance().coins);
    mCloversWidget->SetValueInstantly(UserData::Instance().luckyCharmCount);
}

void SpecialOfferPopup::OnBuyButtonPressed()
{
    MainMenuController::Instance()->BuyIAP(SKU, "SpecialOfferPopup");
}

void SpecialOfferPopup::OnPurchaseSuccess()
{
    MarkBought();
    if (mRewards.Coins > 0)
        mCoinsWidget->AddValue(mRewards.Coins, StagePosition(*mCoinsRewardItem));
    if (mRewards.HasClovers())
        mCloversWidget->AddValue(mRewards.Clovers, StagePosition(*mCloversRewardItem));
    // The closing hangs on a fixed time, not on an animation's callback, so the popup also closes
    // when the coins or the clovers are missing from the rewards.
    GetScope().After(REWARD_ANIMATION_TIME, [this] { HidePopup(); });
}

void SpecialOfferPopup::OnClosing(int secondsLeft)
{
    // Stepping comes before the event, as the controller's handler reads the offer's cooldown.
    SpecialOfferController::Instance()->UpdateAndGetIsOfferCurrentlyAvailable();
    EventController::Invoke(EventMessage::OnSpecialOfferPopupClosed, secondsLeft);
}

}

#include "moc_SpecialOfferPopup.cpp"
