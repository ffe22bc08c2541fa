/*
 * Runs the booster slots popup that comes before a round. It restores the wheels from the
 * preferences, saves them again whenever one is spun, and offers ways to get coins. On leaving,
 * HidePopup gathers the boosters shown on the wheels into the GameController's list, to which the
 * lucky charm may add one. The one live popup is kept in mInstance, and both ways out are barred
 * while CanClose is false.
 */
#include "game/round/slots/BoosterSlotsPopup.h"

#include "engine/scene/Objects.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/meta/offers/SpecialOfferController.h"
#include "game/round/GameController.h"
#include "game/round/slots/BoosterSlotWheel.h"
#include "game/round/slots/LuckyCharmSwitch.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/events/EventController.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"
#include "game/shell/purchases/ShopProductsConfig.h"
#include "game/shell/services/Services.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"
#include "sdk/AppAnalytics.h"

#include <algorithm>

using namespace Engine;
using Corvana::Framework::AppAnalyticsFacade;

namespace App
{

namespace
{
constexpr const char* LOCATION = "BoosterSlotsPopup";
constexpr const char* COINS_LOCATION = "BoosterSlotsPopup Coins";
}

void BoosterSlotsPopup::OnCreated()
{
    // A second popup removes itself while the first is alive, and the same check on mInstance in
    // OnFirstRun keeps it from resetting the game's boosters.
    if (mInstance && mInstance->IsAlive())
        Destroy(this);
    else
        mInstance = this;
}

void BoosterSlotsPopup::OnFirstRun()
{
    if (mInstance != this)
        return;

    GameController& game = *GameController::Instance();
    // Starts from nothing, so boosters and rolls left from an earlier visit do not count for this
    // one.
    game.mAdditionalLevelBoosters.clear();
    game.SetBoosterRolls(0);
    SetupOfferButton();
    // The wheels have to be set up before the tutorial check below asks the first one for its
    // price.
    RestoreSlots();

    EventController::AddListener(EventMessage::OnPurchaseSuccess, this, &BoosterSlotsPopup::OnPurchaseSuccess);
    for (const auto closed : {EventMessage::OnSpecialOfferPopupClosed, EventMessage::OnRemoveAdsPopupClosed})
        EventController::AddListener(closed, this, &BoosterSlotsPopup::OnOfferPopupClosed);

    if (Preferences::GetInt(PreferenceKeys::TUTORIAL_SLOTS_COMPLETED) == 0)
    {
        mTutorial = true;
        game.DisableInterstitialAdOnce = true;
        // The tutorial waits for a spin, so it would trap a player who cannot pay for one.
        if (Currency::Instance()->IsEnough(mSlots.front()->Price()))
            SetTutoralVisible(true);
    }

    Services::AnalyticsService()->TrackEvent("Booster window");
    Services::AdService()->Rewarded().Load();
}

void BoosterSlotsPopup::RestoreSlots()
{
    std::vector<SlotState> saved = SlotRules::Parse(Preferences::GetString(PreferenceKeys::BOOSTER_SLOTS));
    // Makes the saved list as long as the wheels: missing entries become default states, and
    // surplus ones are dropped.
    saved.resize(mSlots.size());
    for (qsizetype index = 0; index < mSlots.size(); ++index)
    {
        // A wheel ignores presses until it has this pointer.
        mSlots[index]->SlotsPopup = this;
        mSlots[index]->Init(saved[index].Booster, saved[index].SpinsCount);
    }
}

void BoosterSlotsPopup::OnSlotChanged()
{
    // All wheels are written together, since they share one preference string. A spinning wheel
    // reports its coming booster, so a spin that has been paid for is not lost if the game closes
    // before the reveal.
    std::vector<SlotState> states;
    for (const BoosterSlotWheel* wheel : std::as_const(mSlots))
        states.push_back(wheel->State());
    PlayerPrefsHelper::SetString(PreferenceKeys::BOOSTER_SLOTS, SlotRules::Format(states));
}

void BoosterSlotsPopup::IncreaseBoosterRollsCounter()
{
    GameController& game = *GameController::Instance();
    game.SetBoosterRolls(game.BoosterRolls() + 1);
}

void BoosterSlotsPopup::SetTutoralVisible(bool value)
{
    mTutorialShown = value;
    emit changed();
    // Showing the hint ends here. Hiding it is what records the tutorial as completed, and a wheel
    // does that as soon as a spin is paid for.
    if (value)
        return;

    if (mTutorial)
    {
        Services::AnalyticsService()->TrackTutorial("TUTORIAL_STEP_6_BOOSTER_BUY");
        if (AppAnalyticsFacade::Available())
            AppAnalyticsFacade::LogEvent(Sdk::IAppAnalytics::EVENT_TUTORIAL_COMPLETE);
    }
    PlayerPrefsHelper::SetInt(PreferenceKeys::TUTORIAL_SLOTS_COMPLETED, 1);
}

void BoosterSlotsPopup::SetupOfferButton()
{
    const SpecialOfferController& offers = *SpecialOfferController::Instance();
    // The special offer goes before the offer to remove ads, which is considered only if the
    // special one is unavailable or cooling down. The discount below follows the same choice.
    mOfferIsSpecial = offers.IsSpecialOfferAvailable() && !offers.IsSpecialOfferOnCoolDown();
    mOfferShown = mOfferIsSpecial || (offers.IsRemoveAdsOfferAvailable() && !offers.IsRemoveAdsOfferOnCoolDown());
    mOfferDiscount =
        mOfferIsSpecial ? AppConfig::GetSpecialOfferDiscount() : SpecialOfferController::GetRemoveAdsDiscount();
    mShopOffered = AppConfig::GetSkipsEnabled();
    emit changed();
}

void BoosterSlotsPopup::OnSpecialOfferButtonPressed()
{
    SpecialOfferController::Instance()->UpdateSpecialOfferStateFinishDate();
    SpecialOfferController::Instance()->ShowSpecialOfferPopup(false);
}

void BoosterSlotsPopup::OnRemoveAdsOfferButtonPressed()
{
    SpecialOfferController::Instance()->UpdateRemoveAdsOfferStateFinishDate();
    SpecialOfferController::Instance()->ShowRemoveAdsPopup(false);
}

void BoosterSlotsPopup::OnPurchaseSuccess(const std::string& sku)
{
    // These purchases can change which offer applies, so the button is worked out again. Other
    // products leave it alone.
    if (sku == ShopProductsConfig::SKU_SPECIAL_OFFER || sku == ShopProductsConfig::SKU_REMOVE_ADS_ALT ||
        sku == ShopProductsConfig::SKU_REMOVE_ADS_ALT_DISCOUNT)
        SetupOfferButton();
    mLuckyCharm->Refresh();
    // The special offer's coins are credited unannounced.
    Currency::Instance()->UpdateUi();
}

void BoosterSlotsPopup::OnOfferPopupClosed(int totalSeconds)
{
    // Offers are looked up again only when no seconds are left; a popup closed earlier leaves the
    // button as it was.
    if (totalSeconds <= 0)
        SetupOfferButton();
}

void BoosterSlotsPopup::OnAdCoinsButtonPressed()
{
    MainMenuController::Instance()->OnAdCoinsButtonPressed(COINS_LOCATION);
}

void BoosterSlotsPopup::OnSkipsCoinsButtonPressed()
{
    // The coins are given only if a skip could be spent.
    if (RewardPayment::SpendSkip(LOCATION))
        MainMenuController::Instance()->OnSkipsCoinsButtonPressed(COINS_LOCATION);
}

void BoosterSlotsPopup::OnBuyCoinsButtonPressed()
{
    MainMenuController::Instance()->BuyIAP(ShopProductsConfig::SKU_COINS_1000, LOCATION);
}

void BoosterSlotsPopup::OnCoinsWidgetPressed()
{
    // With skips enabled the tap opens the shop; otherwise it goes straight to buying the coin
    // pack. A wheel also comes here when the player cannot afford a spin.
    if (AppConfig::GetSkipsEnabled())
        MainMenuController::Instance()->OnShopButtonPressed(false);
    else
        OnBuyCoinsButtonPressed();
}

void BoosterSlotsPopup::OnButtonHelpPressed()
{
    Popups::Show(Popups::Create(mHelpPopup));
}

bool BoosterSlotsPopup::CanClose() const
{
    // A spinning wheel still gives its old booster through Booster(), so leaving now would take
    // the wrong one into the round. mHiding keeps a second tap from leaving twice.
    return !mHiding && !mLuckyCharm->IsWaitingForAd() && std::ranges::none_of(mSlots, &BoosterSlotWheel::Spinning);
}

void BoosterSlotsPopup::OnButtonPlayPressed()
{
    if (!CanClose())
        return;
    if (mTutorial)
        Services::AnalyticsService()->TrackTutorial("TUTORIAL_STEP_7_BOOSTER_PLAY");
    // Comes before StartLevel, so that the list of additional boosters is filled by the time the
    // level starts.
    HidePopup();
    GameController::Instance()->StartLevel();
}

void BoosterSlotsPopup::OnButtonClosePressed()
{
    if (!CanClose())
        return;
    HidePopup();
    // No refresh: it would run the steps that follow a round, and none has been played.
    MainMenuController::Instance()->Show(false, {}, false);
}

// Rebuilds the list from what the wheels show. Empty wheels add nothing, and two wheels with the
// same booster add it twice. An active lucky charm goes last, as a Clover.
void BoosterSlotsPopup::HidePopup()
{
    std::vector<BoosterType>& boosters = GameController::Instance()->mAdditionalLevelBoosters;
    boosters.clear();
    for (const BoosterSlotWheel* wheel : std::as_const(mSlots))
    {
        if (wheel->Booster() != BoosterType::None)
            boosters.push_back(wheel->Booster());
    }
    if (LuckyCharmSwitch::IsActive())
        boosters.push_back(BoosterType::Clover);

    // Released before the base class hides the popup, so that a new popup can register itself in
    // OnCreated.
    mInstance.clear();
    HideOnBackPressedPopup::HidePopup();
}

}

#include "moc_BoosterSlotsPopup.cpp"
