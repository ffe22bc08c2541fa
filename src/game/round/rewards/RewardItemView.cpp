/*
 * Shows an amount at once or counts towards it. Both ways first stop a running count, which would
 * otherwise keep overwriting the new amount.
 */
#include "game/round/rewards/RewardItemView.h"

namespace App
{

void RewardItemView::SetValue(int amount)
{
    mCount.Kill();
    ShowAmount(amount);
}

void RewardItemView::TweenValue(int amount, float seconds)
{
    mCount.Kill();
    mCount = Engine::Tween::Count(mShown, amount, seconds, [this](int shown) { ShowAmount(shown); }).Play(GetScope());
}

void RewardItemView::ShowAmount(int amount)
{
    mShown = amount;
    emit valueChanged();
}

}

#include "moc_RewardItemView.cpp"
