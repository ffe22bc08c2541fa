/*
 * Sets a saved flag that turns the charm on, and signals the change. The player reaches it by
 * pressing buy or through the reward button, whose OnPaid ends in the same handler. The flag lives
 * in the preferences, not in the object, so IsActive is static and Refresh only makes QML read the
 * values again.
 */
#include "game/round/slots/LuckyCharmSwitch.h"

#include "engine/storage/Preferences.h"
#include "game/shell/ads/RewardButton.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"
#include "game/shell/services/Services.h"

using namespace Engine;

namespace App
{

bool LuckyCharmSwitch::IsActive()
{
    return AppConfig::GetLuckyCharmEnabled() && Preferences::GetInt(PreferenceKeys::CLOVER_IS_ACTIVE) != 0;
}

// A newcomer, whose other extras are still free, is not shown the charm yet.
bool LuckyCharmSwitch::IsOffered()
{
    return AppConfig::GetLuckyCharmEnabled() && RewardPayment::CurrentPrice() != RewardPrice::Free;
}

int LuckyCharmSwitch::Charms()
{
    return UserData::Instance().luckyCharmCount;
}

bool LuckyCharmSwitch::IsWaitingForAd() const
{
    return mAdsCloverButton->IsWaitingForAd();
}

void LuckyCharmSwitch::OnCreated()
{
    mAdsCloverButton->OnChosen.Add(this, &LuckyCharmSwitch::OnChosen);
    mAdsCloverButton->OnPaid.Add(this, &LuckyCharmSwitch::OnPaid);
}

void LuckyCharmSwitch::OnBuyCloverButtonPressed()
{
    // A second press or a late payment stops here, before it can use up another charm.
    if (IsActive())
        return;

    Preferences::Together([] {
        // With no charm held, the count stays at 0 and the flag is still set, so a skip or a video
        // pays in full.
        if (Charms() > 0)
            UserData::Instance().luckyCharmCount.Decrease(1);
        PlayerPrefsHelper::SetInt(PreferenceKeys::CLOVER_IS_ACTIVE, 1);
    });
    AudioController::PlaySound("Reveal");
    Refresh();
    emit switchedOn();
}

void LuckyCharmSwitch::OnChosen(RewardPrice price)
{
    // A video is tracked when chosen, a skip only once paid, so each is reported from one handler.
    if (price == RewardPrice::Ad)
        Services::AnalyticsService()->TrackCloverButtonPressed(RewardPayment::Source(price));
}

void LuckyCharmSwitch::OnPaid(RewardPrice price)
{
    if (price == RewardPrice::Skip)
        Services::AnalyticsService()->TrackCloverButtonPressed(RewardPayment::Source(price));
    OnBuyCloverButtonPressed();
}

}

#include "moc_LuckyCharmSwitch.cpp"
