/*
 * Carries a break popup from opening to the interstitial. It listens for purchases from creation
 * until it is disabled, and being disabled also ends the break for AdBreakController. A purchase
 * that removes ads goes to OnAdsRemoved, which subclasses may override.
 */
#include "game/shell/adbreak/AdBreakBasePopup.h"

#include "game/meta/menu/MainMenuController.h"
#include "game/round/GameController.h"
#include "game/shell/adbreak/AdBreakController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/events/EventController.h"
#include "game/shell/purchases/ShopProductsConfig.h"

namespace App
{
namespace
{

constexpr const char* REMOVE_ADS_SKU = ShopProductsConfig::SKU_DISABLE_ADS;

}

int AdBreakBasePopup::Coins()
{
    return AppConfig::GetAdBreakRewardCoins();
}

int AdBreakBasePopup::Keys()
{
    return AppConfig::GetAdBreakRewardKeys();
}

int AdBreakBasePopup::Tickets()
{
    return AppConfig::GetAdBreakRewardTickets();
}

QString AdBreakBasePopup::TicketArt()
{
    return QString::fromStdString(ArtOf(BoosterType::Ticket, AppConfig::GetSkipsEnabled()));
}

void AdBreakBasePopup::OnCreated()
{
    EventController::AddListener(EventMessage::OnPurchaseSuccess, this, &AdBreakBasePopup::OnPurchaseSuccess);
}

void AdBreakBasePopup::OnDisabled()
{
    EventController::RemoveListener(EventMessage::OnPurchaseSuccess, this, &AdBreakBasePopup::OnPurchaseSuccess);
    AdBreakController::AdBreakPopupActive = false;
}

void AdBreakBasePopup::GoToInterstitial()
{
    // A second call while the popup leaves would add another handler and ask for the interstitial
    // twice.
    if (IsHiding() || IsHidden())
        return;
    // The handler is added before Hide, so it is in place however soon the hiding ends. By then
    // the round may no longer be running, and in that case no interstitial is asked for.
    OnHideFinished.Add(GetScope(), [this] {
        if (GameController* game = GameController::Instance(); game->Started())
            game->ShowAdBreakInterstitial(objectName().toStdString(), mWithRewards);
    });
    Hide();
}

void AdBreakBasePopup::OnRemoveAdsButtonPressed()
{
    // Whichever popup it came from, the purchase is filed under the first one's name.
    MainMenuController::Instance()->BuyIAP(REMOVE_ADS_SKU, AdBreakController::AD_BREAK_POPUP_NAME_1);
}

void AdBreakBasePopup::OnPurchaseSuccess(const std::string& sku)
{
    // The event brings the product of any purchase, so others are ignored here.
    if (sku == REMOVE_ADS_SKU)
        OnAdsRemoved();
}

}

#include "moc_AdBreakBasePopup.cpp"
