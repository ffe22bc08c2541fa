#pragma once

#include "game/round/rewards/OwedPrize.h"
#include "game/shell/ads/RewardPayment.h"
#include "game/shell/popups/HideOnBackPressedPopup.h"

#include <QColor>

namespace App
{

class CurrencyWidget;
class RewardButton;
class RewardItemView;

/// Celebrates a new level with its coins and either a dauber or some puzzle pieces. Doubling closes it, and closing
/// credits the rewards.
class NewLevelPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/round/rewards/RewardItemView.h")
    Q_MOC_INCLUDE("game/shell/ads/RewardButton.h")
    Q_MOC_INCLUDE("game/shell/currency/CurrencyWidget.h")
    Q_PROPERTY(App::CurrencyWidget* coinsWidget MEMBER mCoinsWidget REQUIRED)
    Q_PROPERTY(App::RewardItemView* coinsReward MEMBER mCoinsRow REQUIRED)
    Q_PROPERTY(App::RewardItemView* cleverReward MEMBER mCleverRow REQUIRED)
    Q_PROPERTY(App::RewardItemView* puzzleReward MEMBER mPuzzleRow REQUIRED)
    Q_PROPERTY(App::RewardButton* buttonDouble MEMBER mButtonDouble REQUIRED)

    Q_PROPERTY(int level MEMBER mLevel NOTIFY changed)
    Q_PROPERTY(QColor levelColor MEMBER mLevelColor NOTIFY changed)
    /// The drawing of the dauber that this level brings, or empty.
    Q_PROPERTY(QString dauberIcon MEMBER mDauberIcon NOTIFY changed)
    Q_PROPERTY(bool doubled MEMBER mDoubled NOTIFY changed)
    Q_PROPERTY(bool closing MEMBER mClosing NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    void OnButtonClosePressed() override;

signals:
    void changed();

protected:
    void OnFirstRun() override;

private:
    /// How far `SetRewards` has got, as a number in its error report.
    enum class Stage
    {
        Coins,
        DauberLookup,
        DauberDisplay,
        CoinsRow,
        LuckyCharmRow,
        MapIndex,
        GalleryEnabled,
        GalleryAvailable,
        GalleryCompleted,
        PiecesList,
        CurrentPicture,
        PuzzleRow,
    };

    void SetRewards();
    void FillRewards(Prize& prize, Stage& stage);
    static int PuzzlePieces(Stage& stage);

    void OnDoublePaid(RewardPrice price);
    void DoubleUpRewards();
    Engine::Task<> DelayedHide();

    CurrencyWidget* mCoinsWidget = nullptr;
    RewardItemView* mCoinsRow = nullptr;
    RewardItemView* mCleverRow = nullptr;
    RewardItemView* mPuzzleRow = nullptr;
    RewardButton* mButtonDouble = nullptr;

    OwedPrize mRewards;
    int mLevel = 0;
    QColor mLevelColor;
    QString mDauberIcon;
    bool mDoubled = false;
    bool mClosing = false;
};

}
