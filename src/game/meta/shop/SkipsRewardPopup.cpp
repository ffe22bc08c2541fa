/*
 * Shows the gift, grants it on the first press and hides once the skips have flown into their
 * counter. The amount is read from the configuration once, so the number shown is also the number
 * granted.
 */
#include "game/meta/shop/SkipsRewardPopup.h"

#include "engine/scene/Geometry.h"
#include "game/meta/offers/SpecialOfferController.h"
#include "game/meta/shop/ShopController.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/currency/CurrencyWidget.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

#include <utility>

namespace App
{

namespace
{
constexpr const char* LOCATION = "SkipsRewardPopup";
}

void SkipsRewardPopup::OnFirstRun()
{
    Services::AnalyticsService()->TrackWindowShown(LOCATION);
    mSkipsWidget->SetValueInstantly(UserData::Instance().skips);
    mCoinsWidget->SetValueInstantly(UserData::Instance().coins);
    mSkipsAmount = AppConfig::GetSkipsFreeCount();
    emit changed();
}

void SkipsRewardPopup::OnTakeButtonPressed()
{
    // The flag is set and tested in one step, so a second press during the animation grants
    // nothing more.
    if (std::exchange(mTaken, true))
        return;
    emit changed();
    mSkipsWidget->AddValue(mSkipsAmount, Engine::StagePosition(*this), [this] { Hide(); });
    // Credited at the press and not in the callback above, so the gift does not depend on the
    // animation reaching its end.
    ShopController::GrantSkips(mSkipsAmount, LOCATION);
}

// The offer that removes ads is not made to a player who holds skips.
void SkipsRewardPopup::OnDisabled()
{
    if (SpecialOfferController* offers = SpecialOfferController::Instance())
        offers->RefreshOfferButton();
}

}

#include "moc_SkipsRewardPopup.cpp"
