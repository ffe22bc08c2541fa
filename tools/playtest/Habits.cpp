/*
 * Holds the fixed table of control paths that the attentive player tries, grouped by where in the
 * game they turn up.
 */
#include "playtest/Habits.h"

namespace Playtest
{

// Order matters, since the first path that can be tapped wins: `WheelPopup/FreeSpin` stands before
// `WheelPopup/CloseButton`, so the wheel is closed only when no free spin can be tapped. A new row
// belongs above any row that it must win over.
std::span<const std::string_view> Habits()
{
    // The player spends nothing, and watches only the ads that cannot be declined.
    static constexpr std::string_view HABITS[] = {
        // Outside services
        "TestConsent/Accept",
        "TestInterstitial/Continue",
        "TestRewarded/Continue",
        "TestPurchase/Cancel",
        "TestLogin/Cancel",
        "TestReview/NotNow",

        // Into a round
        "PolicyPopup/ApproveButton",
        "ExitPopup/StayButton",
        "BoosterSlotsPopup/PlayButton",
        "SlotsTutorial/Spin",

        // Within it
        "TutorialDialogWelcome/NextButton",
        "TutorialDialogOptions/NextButton",
        "TutorialDialogGameDone/NextButton",
        "PausePopup/ContinueButton",
        "AdBreakPopup3/NoThanksButton",

        // After it
        "WinPopup/Take",
        "LockedChestsPopup/Open",
        "LockedChestsPopup/Take",
        "PuzzleAutoButton",
        "PuzzleContinueButton",
        "NewLevelPopup/Take",
        "SkipsRewardPopup/Take",

        // Housing
        "ArtifactWindowParts/OkButton",
        "ArtifactWindowComplete/OkButton",
        "HousingChestRewardPopup/Take",
        "HousingSecondRoomPopup/OkButton",

        // The daily gift
        "WheelPopup/FreeSpin",
        "WheelRewardsPopup/Take",
        "WheelPopup/CloseButton",
        "FreeChests/Open",
        "PopupDailyBonus/Take",
    };
    // The array is static, so the span stays valid after the return.
    return HABITS;
}

}
