/*
 * Takes a press through to payment: a free extra or a spent skip is granted at once, a video only
 * when its result comes back, and all three end in the same grant. The price is refreshed each
 * frame, but it changes only while the button is on offer.
 */
#include "game/shell/ads/RewardButton.h"

#include "game/shell/ads/AdService.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

namespace App
{

void RewardButton::SetInteractable(bool interactable)
{
    mInteractable = interactable;
    emit changed();
}

void RewardButton::Reset()
{
    if (mState == State::Paid)
        SetState(State::Offered);
    Refresh();
}

void RewardButton::OnPressed()
{
    if (!IsAvailable())
        return;

    OnChosen.Raise(mPrice);
    if (mPrice == RewardPrice::Ad)
        ShowAd();
    else if (IsFree() || RewardPayment::SpendSkip(mLocation.toStdString()))
        Grant();
}

void RewardButton::OnEnabled()
{
    Reset();
}

// Skips come and go through the shop, gifts and other buttons while this one is on the screen.
void RewardButton::OnFrame()
{
    Refresh();
}

void RewardButton::Refresh()
{
    const int skips = UserData::Instance().skips.Value();
    RewardPrice price = mPrice;
    // Once pressed, the price stays frozen. Spending the last skip brings the count to 0, yet the
    // price still reads Skip, not Ad, until the next `Reset`.
    if (mState == State::Offered)
        price = mMayBeFree ? RewardPayment::CurrentPrice() : RewardPayment::SkipOrAd();
    if (price == mPrice && skips == mSkips)
        return;

    mPrice = price;
    mSkips = skips;
    emit changed();
}

void RewardButton::ShowAd()
{
    AdService& ads = *Services::AdService();
    if (!ads.RequireRewardedVideo())
        return;

    // Must come before the video is requested: that call may report failure at once, and setting
    // the state afterwards would leave the button locked.
    SetState(State::WaitingForAd);
    OnAdStarted.Raise();
    ads.ShowRewardedVideo(GetScope().Guard([this](bool success) { OnAdResult(success); }), mLocation.toStdString());
}

void RewardButton::OnAdResult(bool success)
{
    if (success)
        return Grant();
    SetState(State::Offered);
    OnAdFailed.Raise();
}

void RewardButton::Grant()
{
    SetState(State::Paid);
    OnPaid.Raise(mPrice);
}

void RewardButton::SetState(State state)
{
    mState = state;
    emit changed();
}

}

#include "moc_RewardButton.cpp"
