/*
 * Waits for the store in a coroutine started on the first run, and passes the buttons on to the
 * purchase service, the shop and the legal pages. Either outcome of a purchase closes the popup,
 * but only after Buy has been pressed.
 */
#include "game/meta/shop/PopupVIP.h"

#include "engine/core/Waits.h"
#include "game/meta/policy/LegalPages.h"
#include "game/meta/shop/ShopController.h"
#include "game/shell/events/EventController.h"
#include "game/shell/purchases/IAPService.h"
#include "game/shell/purchases/ShopProductsConfig.h"
#include "game/shell/services/Services.h"

#include <utility>

namespace App
{

namespace
{
constexpr const char* SKU = ShopProductsConfig::SKU_VIP_SUBSCRIPTION;
}

void PopupVIP::OnFirstRun()
{
    GetScope().Run(LoadPrice());
}

Engine::Task<> PopupVIP::LoadPrice()
{
    mPreloaderShown = true;
    emit changed();
    co_await Engine::WaitUntil([] { return Services::IAPService()->Initialized(); });
    mPreloaderShown = false;
    emit changed();

    // An initialized store may still lack the price, hence the second wait. The dereferences below
    // rely on it: a price is found only for a product that exists.
    co_await Engine::WaitUntil([] { return ShopController::FindStorePrice(SKU).has_value(); });
    mPrice = QString::fromStdString(*ShopController::GetAvailableProductPrice(SKU));
    mHasReceipt = Services::IAPService()->GetProduct(SKU)->Receipt.has_value();
    emit changed();
}

void PopupVIP::OnBuyButtonPressed()
{
    // The exchange returns the old flag, so the listeners are added on the first press and not
    // again on later ones.
    if (!std::exchange(mAwaitsPurchase, true))
    {
        EventController::AddListener(EventMessage::OnPurchaseSuccess, this, &PopupVIP::OnPurchaseSuccess);
        EventController::AddListener(EventMessage::OnPurchaseFailed, this, &PopupVIP::OnPurchaseFailed);
    }
    Services::IAPService()->BuyProduct(SKU, "Shop");
}

void PopupVIP::OnPrivacyButtonPressed()
{
    LegalPages::OpenPrivacyPolicy();
}

void PopupVIP::OnTermsButtonPressed()
{
    LegalPages::OpenTerms();
}

void PopupVIP::OnRestoreButtonPressed()
{
    ShopController::RestorePurchasesClickHandler();
}

}

#include "moc_PopupVIP.cpp"
