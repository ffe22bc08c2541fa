/*
 * Reports the showing of the notice, the taps made on it and its approval, and opens the legal
 * pages on request. Approval passes through the main menu, then closes the popup and is saved in
 * the preferences.
 */
#include "game/meta/policy/PolicyPopup.h"

#include "engine/storage/Preferences.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/meta/policy/LegalPages.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "game/shell/services/Services.h"
#include "monetization/platform/scene/TapReport.h"

namespace App
{

void PolicyPopup::OnFirstRun()
{
    Services::AnalyticsService()->TrackPolicyShown();
}

void PolicyPopup::OnFrame()
{
    // Asked once a frame; a frame without a tap yields an empty result and sends nothing.
    if (const auto tap = Corvana::Framework::ReportTap())
        Services::AnalyticsService()->TrackPolicyTap(*tap);
}

void PolicyPopup::OnButtonApprovePressed()
{
    // A missing menu is only reported. The popup still closes and the approval is still saved, so
    // the player is not stuck here.
    if (auto* menu = MainMenuController::Instance())
    {
        menu->SetIsPolicyApproved(true);
        menu->Refresh(false, true);
        Services::AnalyticsService()->TrackPolicyInteract("approve");
    }
    else
    {
        Services::AnalyticsService()->TrackError("PolicyPopup, Main controller is null", nullptr, nullptr);
    }
    Hide();
    Engine::Preferences::SetInt(PreferenceKeys::POLICY_APPROVED, 1);
}

void PolicyPopup::OnButtonPrivacyPressed()
{
    LegalPages::OpenPrivacyPolicy();
}

void PolicyPopup::OnButtonTermsPressed()
{
    LegalPages::OpenTerms();
}

}

#include "moc_PolicyPopup.cpp"
