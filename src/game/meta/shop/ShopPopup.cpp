/*
 * Fills its rows and counters on the first run, and animates the goods of a purchase when
 * `ShopController` asks for it. The counters show the stored balances at first and are then moved
 * by the animation alone, so the crediting has to happen elsewhere. The ad banner is hidden while
 * the shop is enabled.
 */
#include "game/meta/shop/ShopPopup.h"

#include "engine/scene/Geometry.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Popups.h"
#include "game/meta/shop/ShopController.h"
#include "game/meta/shop/ShopPopupItem.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/currency/CurrencyWidget.h"
#include "game/shell/player/UserData.h"
#include "game/shell/purchases/ShopProductsConfig.h"
#include "game/shell/services/Services.h"

#include <algorithm>

using namespace Engine;

namespace App
{

void ShopPopup::OnEnabled()
{
    Services::AnalyticsService()->TrackWindowShown("Shop");
    Services::AdService()->HideBanner();
}

void ShopPopup::OnFirstRun()
{
    for (ShopPopupItem* row : ComponentsIn<ShopPopupItem>(*this))
        row->Setup();

    const UserData& user = UserData::Instance();
    // Set without animation, as nothing has been gained yet.
    mCoinsWidget->SetValueInstantly(user.coins);
    mSkipsWidget->SetValueInstantly(user.skips);
    mAdsIconsShown = !user.noAds;
    emit changed();
}

void ShopPopup::OnDisabled()
{
    // The banner stays hidden if a queued popup is visible, and the service may be absent by now.
    if (AdService* ads = Services::AdService(); ads && !Popups::IsQueuedVisible())
        ads->ShowBanner();
}

void ShopPopup::AnimateItemRewards(const ShopProduct& product)
{
    const auto rows = ComponentsIn<ShopPopupItem>(*this);
    // The flight starts at the product's row, so a product without one, or a hidden shop, gets no
    // animation.
    const auto row = std::ranges::find(rows, QString::fromStdString(product.Sku), &ShopPopupItem::Sku);
    if (!isVisible() || row == rows.end())
        return;

    if (product.CoinsAmount > 0)
        mCoinsWidget->AddValue(product.CoinsAmount, StagePosition(**row));
    if (product.SkipsAmount > 0)
        mSkipsWidget->AddValue(product.SkipsAmount, StagePosition(**row));
    if (product.RemovingAds)
    {
        // The purchase has removed ads, so the other packs need no longer promise it.
        mAdsIconsShown = false;
        emit changed();
    }
}

void ShopPopup::OnRestoreButtonPressed()
{
    ShopController::RestorePurchasesClickHandler();
}

}

#include "moc_ShopPopup.cpp"
