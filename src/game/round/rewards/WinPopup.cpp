/*
 * Runs the popup from the round's totals to the next screen. On its first run it records coins,
 * points and pieces as an owed prize and notes the totals for keys, gifts and tickets, so both are
 * stored before the player can act. Doubling changes the totals, the owed prize and the note
 * together, then redraws the rows. Closing passes through `Close`, `DelayedHide` and `HidePopup`,
 * which pays the prize and picks what follows.
 */
#include "game/round/rewards/WinPopup.h"

#include "engine/core/Waits.h"
#include "engine/scene/Geometry.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/GameController.h"
#include "game/round/rewards/PuzzleStep.h"
#include "game/round/rewards/RewardItemView.h"
#include "game/round/rewards/RoundLeftovers.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/ads/RewardButton.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/config/AppDataContainer.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/currency/CurrencyWidget.h"
#include "game/shell/events/EventController.h"
#include "game/shell/notifications/NotificationsManager.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"
#include "game/shell/purchases/ShopProductsConfig.h"
#include "game/shell/services/Services.h"

#include <utility>

using namespace Engine;

namespace App
{

namespace
{
constexpr const char* LOCATION = "WinPopup";
constexpr Seconds HIDE_DELAY = 2s;
}

void WinPopup::OnFirstRun()
{
    const RoundTotals& won = *GameController::Instance();
    mWinnings = OwedPrize::Promise(
        {.Coins = won.mLevelCoins, .BingoPoints = won.mLevelBingoPoints, .PuzzlePieces = won.mLevelPuzzles}, LOCATION);
    RoundLeftovers::Note(won);

    Services::AdService()->HideBanner();
    AudioController::PlayWin();
    // The coins show at once; `Refresh` lets the points count up to the player's.
    mCoinsWidget->SetValueInstantly(Currency::Instance()->Count());
    Refresh(false);

    mButtonDouble->OnPaid.Add(this, &WinPopup::OnDoublePaid);
    EventController::AddListener(EventMessage::OnPurchaseSuccess, this, &WinPopup::OnPurchaseSuccess);
    EventController::AddListener(EventMessage::OnAdsDisabled, this, &WinPopup::OnAdsDisabled);
    // The round's view is hidden only once the popup has finished showing; if that is already so,
    // it is hidden right away.
    if (IsShown())
        HideRound();
    else
        OnShowFinished.Add(this, &WinPopup::HideRound);
}

// Each removal must name the same event and method as its registration in `OnFirstRun`.
void WinPopup::OnDisabled()
{
    EventController::RemoveListener(EventMessage::OnPurchaseSuccess, this, &WinPopup::OnPurchaseSuccess);
    EventController::RemoveListener(EventMessage::OnAdsDisabled, this, &WinPopup::OnAdsDisabled);
}

void WinPopup::HideRound()
{
    GameController::Instance()->HideView();
}

void WinPopup::Refresh(bool tweenRewards)
{
    const RoundTotals& won = *GameController::Instance();
    mRowCount = 0;
    for (const auto& [row, total] : {std::pair{mBingoRow, won.mLevelBingoPoints},
                                     {mKeysRow, won.mLevelKeys},
                                     {mCoinsRow, won.mLevelCoins},
                                     {mGiftsRow, won.mLevelGifts},
                                     {mPuzzleRow, won.mLevelPuzzles}})
    {
        row->setVisible(total > 0);
        mRowCount += total > 0;
        // After doubling, the rows count from the old amount to the new one; otherwise they jump
        // to it.
        if (tweenRewards)
            row->TweenValue(total, REWARDS_DOUBLE_TWEEN_DURATION);
        else
            row->SetValue(total);
    }
    // Gifts alone give 1 > 1, so no doubling; gifts and keys give 2 > 1. Without gifts, one row is
    // enough, and an empty round gives 0 > 0.
    mCanDouble = mRowCount > (won.mLevelGifts > 0 ? 1 : 0);
    ShowBalances(false);

    const bool hasStore = !AppDataContainer::Instance().IsChinaBuildIos;
    mRemoveAdsOffered = hasStore && PlayerPrefsHelper::CheckAdsAllowed();
    mShopOffered = AppConfig::GetSkipsEnabled();
    // The direct coin offer stands in for the shop, so the two are not offered together.
    mCoinsForSale = hasStore && !mShopOffered;
    emit changed();
}

void WinPopup::OnDoublePaid(RewardPrice price)
{
    const RoundTotals& won = *GameController::Instance();
    // Reported before `DoubleRewards`, so analytics gets the amounts as they were won. A free
    // doubling is not reported.
    if (price != RewardPrice::Free)
        Services::AnalyticsService()->TrackGameRewardsDoubled(won.mLevelBingoPoints, won.mLevelKeys, won.mLevelCoins,
                                                              RewardPayment::Source(price));
    DoubleRewards();
}

// Doubles the round's own totals, because `HidePopup` and the rows read them later. The owed prize
// holds its own amounts and has to be doubled separately. `Note` and `Refresh` must come after the
// totals have changed.
void WinPopup::DoubleRewards()
{
    RoundTotals& won = *GameController::Instance();
    for (int* total : {&won.mLevelBingoPoints, &won.mLevelKeys, &won.mLevelCoins, &won.mLevelPuzzles})
        *total *= 2;
    mWinnings.Double();
    RoundLeftovers::Note(won);

    mDoubled = true;
    AudioController::PlayBoosterAdded();
    Refresh(true);
}

void WinPopup::OnRemoveAdsButtonPressed()
{
    if (AppConfig::GetSkipsEnabled())
        MainMenuController::Instance()->ShowRemoveAdsPopup(false);
    else
        MainMenuController::Instance()->BuyIAP(ShopProductsConfig::SKU_DISABLE_ADS, LOCATION);
}

void WinPopup::OnBuyCoinsButtonPressed()
{
    MainMenuController::Instance()->BuyIAP(ShopProductsConfig::SKU_COINS_1000, LOCATION);
}

void WinPopup::OnShopButtonPressed()
{
    MainMenuController::Instance()->OnShopButtonPressed(false);
}

void WinPopup::OnPurchaseSuccess(const std::string& id)
{
    // Once closing has begun, a refresh would stop the rows' count down to zero and put the won
    // amounts back.
    if (!mHiding && (id == ShopProductsConfig::SKU_DISABLE_ADS || id == ShopProductsConfig::SKU_REMOVE_ADS_ALT ||
                     id == ShopProductsConfig::SKU_COINS_1000))
        Refresh(false);
}

void WinPopup::OnAdsDisabled()
{
    mRemoveAdsOffered = false;
    emit changed();
}

void WinPopup::OnButtonClosePressed()
{
    Close({});
}

// The interstitial is handed on as an action that runs after the popup has paid and hidden itself.
void WinPopup::OnButtonClosePressedWithAds()
{
    if (AppConfig::GetAdRewardEnabled())
        Close([] { Services::AdService()->ShowInterstitial("WinPopup - ad_getRewards"); });
    else
        Close({});
}

// Closing starts only once: the exchange sets `mHiding` and turns later presses away. While a
// video is awaited the exchange is not reached, so a press after it still works.
void WinPopup::Close(std::function<void()> onHideAction)
{
    // A video that is on its way will double the rewards, so they must still be here when it ends.
    if (mButtonDouble->IsWaitingForAd() || std::exchange(mHiding, true))
        return;
    emit changed();
    GetScope().Run(DelayedHide(std::move(onHideAction)));
}

Task<> WinPopup::DelayedHide(std::function<void()> onHideAction)
{
    // Without coins nothing flies and there is no wait, even if points were won; the prize is
    // still paid in `HidePopup`.
    if (mWinnings.Value().Coins > 0)
    {
        FlyRewards();
        co_await Delay(HIDE_DELAY);
    }
    HidePopup();
    if (onHideAction)
        onHideAction();
}

// Changes only what is shown. The gift row keeps its number, while the other rows run down to
// zero.
void WinPopup::FlyRewards()
{
    const Prize& won = mWinnings.Value();
    mCoinsWidget->AddValue(won.Coins, StagePosition(*mCoinsRow));
    if (won.BingoPoints > 0)
        mBingoPointsWidget->AddValue(won.BingoPoints, StagePosition(*mBingoRow));
    for (RewardItemView* row : {mBingoRow, mKeysRow, mCoinsRow, mPuzzleRow})
        row->TweenValue(0, REWARDS_DOUBLE_TWEEN_DURATION);
}

void WinPopup::HidePopup()
{
    // A very quick press closes the popup before it has finished showing.
    if (IsShowing())
        HideRound();
    // Must come before `IsPuzzleDue`, which looks at the player's piece count, and this payment
    // may be what raises it above zero.
    AwardRewards();
    Hide();

    GameController& game = *GameController::Instance();
    // Keys go first, so a due puzzle is not opened from here while there are keys to use.
    if (game.mLevelKeys > 0)
        game.ShowLockedChestsPopup();
    else if (IsPuzzleDue())
        game.ShowPuzzlePopup();
    else
        MainMenuController::Instance()->Show(NotificationsManager::RefreshNotifications);
}

}

#include "moc_WinPopup.cpp"
