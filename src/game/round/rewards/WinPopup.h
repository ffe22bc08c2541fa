/*
 * Declares the state that the popup shares with its QML. The QML supplies the rows, the double
 * button and the inherited counters as required properties, while the flags flow the other way.
 * All flags share one `changed` signal, so code that sets one must emit it afterwards, directly or
 * through `Refresh`.
 */
#pragma once

#include "game/round/rewards/PrizePopup.h"
#include "game/shell/ads/RewardPayment.h"

#include <functional>
#include <string>

namespace App
{

class RewardButton;
class RewardItemView;

/// Shows what the round has won and offers to double it. Closing credits the coins, points and puzzle pieces, and leads
/// on to the key chests, the puzzle or the menu.
class WinPopup : public App::PrizePopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/round/rewards/RewardItemView.h")
    Q_MOC_INCLUDE("game/shell/ads/RewardButton.h")
    Q_PROPERTY(App::RewardItemView* bingoRow MEMBER mBingoRow REQUIRED)
    Q_PROPERTY(App::RewardItemView* keysRow MEMBER mKeysRow REQUIRED)
    Q_PROPERTY(App::RewardItemView* coinsRow MEMBER mCoinsRow REQUIRED)
    Q_PROPERTY(App::RewardItemView* giftsRow MEMBER mGiftsRow REQUIRED)
    Q_PROPERTY(App::RewardItemView* puzzleRow MEMBER mPuzzleRow REQUIRED)
    Q_PROPERTY(App::RewardButton* buttonDouble MEMBER mButtonDouble REQUIRED)

    Q_PROPERTY(int rowCount MEMBER mRowCount NOTIFY changed)
    /// False when there are only gifts, which are never doubled.
    Q_PROPERTY(bool canDouble MEMBER mCanDouble NOTIFY changed)
    Q_PROPERTY(bool doubled MEMBER mDoubled NOTIFY changed)
    Q_PROPERTY(bool closing MEMBER mHiding NOTIFY changed)
    Q_PROPERTY(bool removeAdsOffered MEMBER mRemoveAdsOffered NOTIFY changed)
    Q_PROPERTY(bool shopOffered MEMBER mShopOffered NOTIFY changed)
    Q_PROPERTY(bool coinsForSale MEMBER mCoinsForSale NOTIFY changed)

public:
    // In seconds. `FlyRewards` uses it too, and there it must stay below the two seconds of
    // `HIDE_DELAY`, or the popup hides before the rows reach zero.
    static constexpr float REWARDS_DOUBLE_TWEEN_DURATION = 1.0f;

    using PrizePopup::PrizePopup;

    Q_INVOKABLE void OnRemoveAdsButtonPressed();
    Q_INVOKABLE void OnBuyCoinsButtonPressed();
    Q_INVOKABLE void OnShopButtonPressed();
    Q_INVOKABLE void OnButtonClosePressed();
    Q_INVOKABLE void OnButtonClosePressedWithAds();

signals:
    void changed();

protected:
    void OnFirstRun() override;
    void OnDisabled() override;

private:
    void Refresh(bool tweenRewards);
    void HideRound();
    void OnDoublePaid(RewardPrice price);
    void DoubleRewards();
    void OnPurchaseSuccess(const std::string& id);
    void OnAdsDisabled();

    void Close(std::function<void()> onHideAction);
    Engine::Task<> DelayedHide(std::function<void()> onHideAction);
    void FlyRewards();
    void HidePopup();
    // A repeated call credits nothing, because the first one removes the stored debt.
    void AwardRewards() const { mWinnings.Pay(); }

    // These pointers are null until the QML sets them, and `OnFirstRun` uses them without a check.
    RewardItemView* mBingoRow = nullptr;
    RewardItemView* mKeysRow = nullptr;
    RewardItemView* mCoinsRow = nullptr;
    RewardItemView* mGiftsRow = nullptr;
    RewardItemView* mPuzzleRow = nullptr;
    RewardButton* mButtonDouble = nullptr;

    // Stands for no recorded debt until `OnFirstRun` assigns it.
    OwedPrize mWinnings;
    int mRowCount = 0;
    bool mCanDouble = true;
    bool mDoubled = false;
    // Set by the first accepted `Close` and not reset in this class.
    bool mHiding = false;
    bool mRemoveAdsOffered = false;
    bool mShopOffered = false;
    bool mCoinsForSale = false;
};

}
