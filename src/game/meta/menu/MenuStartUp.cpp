/*
 * Drives start-up as a single coroutine that works on the menu's private members. It holds at the
 * policy flag, books what an earlier round left unpaid, redraws the menu, then either starts a
 * round for a first game or shows the menu. Approval is kept twice: the preference is read at
 * launch, and the menu's flag is what the coroutine waits on.
 */
#include "game/meta/menu/MenuStartUp.h"

#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/chests/DailyBonusController.h"
#include "game/meta/gallery/GalleryController.h"
#include "game/meta/lands/TicketsController.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/meta/menu/PostRoundSteps.h"
#include "game/meta/menu/SocialLogin.h"
#include "game/meta/offers/SpecialOfferController.h"
#include "game/meta/wheel/WheelController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "game/shell/services/Services.h"

using namespace Engine;
using Corvana::Framework::EventDispatcher;

namespace App
{

Task<> MenuStartUp::Run()
{
    // Read before AskForConsent can write the preference, so it still tells further down whether
    // the player was asked in this run.
    const bool approvedBefore = Preferences::GetInt(PreferenceKeys::POLICY_APPROVED) > 0;
    mMenu.SetIsPolicyApproved(approvedBefore);
    if (!approvedBefore)
        co_await AskForConsent();
    mMenu.ShowDebugButtons();
    co_await WaitUntil([this] { return mMenu.IsPolicyApproved(); });

    AppConfig::StopFetching();
    // Must come before the redraw and before IsLevelUpDue is asked, so that both see the amounts
    // paid.
    PostRoundSteps::PayLeftovers();
    mMenu.Refresh(false, true);
    if (AppConfig::GetFortuneWheelEnabled())
        WheelController::CheckFreeWheelReady();
    else
        DailyBonusController::CheckDailyBonusReady();
    mMenu.mSocialLogin->Resume();

    // One copy decides both tests below, so AppReadyEvent goes out once: at once for a returning
    // player, after the round is started for a new one.
    const bool firstGame = mMenu.mFirstGame;
    if (!firstGame)
        EventDispatcher::Dispatch(AppReadyEvent{});
    // AskForConsent has already tracked this for a player who was asked.
    if (approvedBefore)
        Services::AnalyticsService()->TrackAppReady();

    SkipTutorialUnlessDue();
    if (firstGame)
    {
        co_await NextFrame();
        mMenu.OnStartButtonPressed();
        EventDispatcher::Dispatch(AppReadyEvent{});
    }
    else
    {
        mMenu.InitMap();
        // Leftover points may have reached a level.
        mMenu.Show(PostRoundSteps::IsLevelUpDue(), {}, true);
        Services::AdService()->ShowBanner();
    }
    InitFeatures();
}

Task<> MenuStartUp::AskForConsent()
{
    // The service may not exist yet, so the pointer is tested first.
    co_await WaitUntil([] { return Services::AdService() && Services::AdService()->Consent().ConsentStatusReady(); });
    Services::AnalyticsService()->TrackAppReady();

    if (!Services::AdService()->Consent().ConsentGranted())
    {
        Popups::Show("PolicyPopup");
        co_return;
    }
    // Consent already granted counts as approval, without the popup. The preference spares the
    // next launch the question; the flag releases Run.
    Preferences::SetInt(PreferenceKeys::POLICY_APPROVED, 1);
    mMenu.SetIsPolicyApproved(true);
    Services::AnalyticsService()->TrackPolicyInteract("approve");
}

void MenuStartUp::SkipTutorialUnlessDue()
{
    // Whoever has points but never played the tutorial round brought them from another device.
    const bool tutorialBegun = Preferences::GetInt(PreferenceKeys::TUTORIAL_GAME_COMPLETED) != 0;
    // With the tutorial disabled the keys are written even in a first game. Once it has begun, the
    // early return leaves its remaining parts as they are.
    if (AppConfig::GetTutorialEnabled() && (mMenu.mFirstGame || tutorialBegun))
        return;

    Preferences::SetInt(PreferenceKeys::TUTORIAL_GAME_COMPLETED, 1);
    Preferences::SetInt(PreferenceKeys::TUTORIAL_OPTIONS_COMPLETED, 1);
    Preferences::SetInt(PreferenceKeys::TUTORIAL_SLOTS_COMPLETED, 1);
}

void MenuStartUp::InitFeatures()
{
    GalleryController::Instance()->Init();
    TicketsController::Instance()->Init();
    SpecialOfferController::Instance()->Init();
    Currency::Instance()->Init();

    const UserData& user = UserData::Instance();
    // Sent after PayLeftovers, so an item completed there is counted. AddItemPart sends the item
    // count again on later completions.
    Services::AnalyticsService()->SetUserProperty("housingChestAwarded", user.housingChestAwarded.Value());
    Services::AnalyticsService()->SetUserProperty("housingItemsCollected", user.housingItemsCollected.Value());
}

}
