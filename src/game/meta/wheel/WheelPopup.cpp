/*
 * Runs the wheel through its states: idle and slowly turning, spinning, then won, and back to idle
 * once the rewards popup has closed. A free press, a payment in skips and a watched ad all meet in
 * `OnSpinButtonPressed`, which starts the coroutine `Spin`. The prize is drawn and promised before
 * the wheel turns, so the animation only shows a settled result. `Refresh` begins each idle phase
 * and closes the popup when no spin is left.
 */
#include "game/meta/wheel/WheelPopup.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/meta/wheel/WheelController.h"
#include "game/meta/wheel/WheelRewardsPopup.h"
#include "game/meta/wheel/WheelRules.h"
#include "game/meta/wheel/WheelSector.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/ads/RewardButton.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/events/EventController.h"
#include "game/shell/services/Services.h"

#include <cmath>

using namespace Engine;

namespace App
{

namespace
{

constexpr float FULL_TURN = 360;
/// Lets the player see where the wheel has stopped before a popup covers it.
constexpr Seconds RESULT_TIME = 0.6s;

const WheelRules::Table& TableInUse()
{
    return WheelRules::RewardedTable(AppConfig::GetLuckyCharmEnabled());
}

void LogStep(std::string_view step)
{
    Console::Info(Format("{0} + {1}", step, float(Time::Real().count())));
}

}

void WheelPopup::OnFirstRun()
{
    InitSectors();
    mSpinButton->OnChosen.Add(this, &WheelPopup::OnSpinChosen);
    mSpinButton->OnPaid.Add(this, &WheelPopup::OnSpinPaid);
    EventController::AddListener(EventMessage::RewardedAdResult, this, &WheelPopup::OnRewardedAdResult);
    // The text of this event goes straight into the spin as its source.
    EventController::AddListener(EventMessage::RewardForSkips, this, &WheelPopup::OnSpinButtonPressed);
    Refresh();
}

void WheelPopup::OnDisabled()
{
    EventController::RemoveListener(EventMessage::RewardedAdResult, this, &WheelPopup::OnRewardedAdResult);
    EventController::RemoveListener(EventMessage::RewardForSkips, this, &WheelPopup::OnSpinButtonPressed);
}

bool WheelPopup::IsFreeSpinOffered() const
{
    return mState == State::Idle && WheelController::HasFreeSpin();
}

bool WheelPopup::IsPaidSpinOffered() const
{
    return mState == State::Idle && !WheelController::HasFreeSpin() && WheelController::HasRewardedSpins();
}

void WheelPopup::InitSectors()
{
    const std::vector<WheelSector*> sectors = ComponentsIn<WheelSector>(*mWheel);
    // The order of the sectors in the scene decides which prize each one shows, and `at` throws if
    // there are too few.
    for (int index = 0; index < WheelRules::SECTORS; ++index)
        sectors.at(index)->Init(TableInUse()[index]);
}

void WheelPopup::Refresh()
{
    if (IsSpinning())
        return;

    LogStep("Refresh");
    // Has to come before the checks below: the offers and `HidePopup` all require the idle state.
    SetState(State::Idle);
    DoIdleAnimation();
    if (!IsFreeSpinOffered() && !IsPaidSpinOffered())
        HidePopup();
}

void WheelPopup::SetState(State state)
{
    mState = state;
    emit changed();
}

void WheelPopup::DoIdleAnimation()
{
    // Starts at the present angle, so the wheel does not jump. A loop from 90 to 450 ends where it
    // began, since 450 is shown as 90.
    const auto from = float(mWheel->rotation());
    _idleTween.Kill();
    _idleTween = Tween::Value(from, from + FULL_TURN, WHIRL_IDLE_ANIM_DUR, [this](float angle) { TurnTo(angle); })
                     .Eased(Ease::Linear)
                     .Looped()
                     .Play(GetScope());
}

void WheelPopup::TurnTo(float rotation)
{
    // The tween runs over several turns, while the item gets the remainder: 1450 becomes 10.
    mWheel->setRotation(std::fmod(rotation, FULL_TURN));
    const int sector = WheelRules::SectorUnderPointer(rotation);
    // Stores the new sector and compares it with the old one, so signal and tick come when a
    // border is crossed and not at every step.
    if (std::exchange(mSector, sector) == sector)
        return;

    emit sectorChanged();
    if (IsSpinning())
        AudioController::PlaySound("WheelTick");
}

void WheelPopup::OnFreeSpinButtonPressed()
{
    if (!IsFreeSpinOffered())
        return;
    // Tracked before the spin is marked, so the count leaves out the present one: the first spin
    // of a day reports 0.
    Services::AnalyticsService()->TrackWheelUsed(WheelController::SpinsUsed(), "free");
    OnSpinButtonPressed("free");
}

void WheelPopup::OnSpinChosen(RewardPrice price)
{
    // Skips are tracked in `OnSpinPaid` instead, once they have been paid.
    if (price != RewardPrice::Ad)
        return;
    if (Services::AdService()->Rewarded().IsReady())
        Services::AnalyticsService()->TrackWheelUsed(WheelController::SpinsUsed(), "rewarded");
    else
        Services::AnalyticsService()->TrackWheelUsedFailed(WheelController::SpinsUsed());
}

void WheelPopup::OnSpinPaid(RewardPrice price)
{
    // Not tracked here, because `OnSpinChosen` has already done so for an ad.
    if (price == RewardPrice::Ad)
        return OnRewardedAdResult(AdService::REWARD_WHEEL_SPIN, true);
    Services::AnalyticsService()->TrackWheelUsed(WheelController::SpinsUsed(), "skips");
    OnSpinButtonPressed("skips");
}

void WheelPopup::OnRewardedAdResult(const std::string& reward, bool success)
{
    LogStep("OnRewardedAdResult");
    if (success && reward == AdService::REWARD_WHEEL_SPIN)
        OnSpinButtonPressed("rewarded");
}

void WheelPopup::OnSpinButtonPressed(const std::string& source)
{
    LogStep("OnSpinButtonPressed");
    // A request that comes in during a spin is dropped, or one turn of the wheel would use up two
    // spins.
    if (!IsSpinning())
        GetScope().Run(Spin(source));
}

// The source is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
Task<> WheelPopup::Spin(std::string source)
{
    _idleTween.Kill();
    // The configuration may have changed the table, and the wheel must show what it pays.
    InitSectors();
    const int sector = WheelRules::GetRandomPrizeIndex(TableInUse());
    // Copied, so that a change of configuration during the turn cannot alter the prize.
    const WheelReward reward = TableInUse()[sector];

    OwedPrize owed;
    // Using up the spin and promising its prize belong together. Stored apart, an interruption
    // between them could leave a used spin without its prize.
    Preferences::Together([&] {
        WheelController::SaveWheelFreeTriesUsedTime();
        WheelController::MarkSpin();
        owed = OwedPrize::Promise(reward.ToPrize(), "WheelRewardsPopup");
    });
    // Follows the marking because `changed` makes QML read the offers again, and these depend on
    // the counts too.
    SetState(State::Spinning);

    const double from = mWheel->rotation();
    // Measured from where the idle turning stopped, so the spin carries on from the visible angle.
    const double to = WheelRules::SpinTarget(from, sector, WHIRL_TURNS_MIN, WHIRL_TURNS_MAX);
    co_await Tween::Value(float(from), float(to), WHIRL_TIME_IN, [this](float angle) { TurnTo(angle); })
        .Eased(WHIRL_EASE)
        .Play(GetScope())
        .Finished();

    SetState(State::Won);
    AudioController::PlayWin();
    co_await Delay(RESULT_TIME);
    OnSpinCompleted(reward, owed, source);
}

void WheelPopup::OnSpinCompleted(const WheelReward& reward, const OwedPrize& owed, const std::string& source)
{
    auto* popup = Popups::Show<WheelRewardsPopup>("WheelRewardsPopup");
    popup->Init(reward, owed, source);
    // The wheel stays in the won state until the rewards popup has gone, and only then offers
    // another spin or closes.
    popup->OnHideFinished.Add(this, &WheelPopup::Refresh);
}

void WheelPopup::OnHintButtonPressed()
{
    Popups::Show("WheelHelpPopup");
}

void WheelPopup::HidePopup()
{
    // Hiding is refused during a spin and before its prize has been shown, and also while an ad is
    // awaited, as its reward is a spin of this wheel.
    if (IsHidden() || IsHiding() || mState != State::Idle || mSpinButton->IsWaitingForAd())
        return;
    _idleTween.Kill();
    Hide();
    MainMenuController::Instance()->Show();
}

}

#include "moc_WheelPopup.cpp"
