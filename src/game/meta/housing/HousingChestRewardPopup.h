/*
 * Declares the popup that pays out a housing chest. QML supplies the rows and the coin widget and
 * calls `OnGetRewardPressed`, from which `Claim` and then `OnClosed` follow.
 */
#pragma once

#include "engine/ui/Popup.h"

namespace App
{

class CurrencyWidget;
class RewardItemView;

/// The chest for a furnished room. Taking it is the only way on.
class HousingChestRewardPopup : public Engine::Popup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/round/rewards/RewardItemView.h")
    Q_MOC_INCLUDE("game/shell/currency/CurrencyWidget.h")
    Q_PROPERTY(App::RewardItemView* coinsReward MEMBER mCoinsReward REQUIRED)
    Q_PROPERTY(App::RewardItemView* cleverReward MEMBER mCleverReward REQUIRED)
    Q_PROPERTY(App::RewardItemView* puzzleReward MEMBER mPuzzleReward REQUIRED)
    Q_PROPERTY(App::CurrencyWidget* coinsWidget MEMBER mCoinsWidget REQUIRED)
    Q_PROPERTY(bool claimed MEMBER mClaimed NOTIFY changed)

public:
    using Popup::Popup;

    Q_INVOKABLE void OnGetRewardPressed();

signals:
    void changed();

protected:
    void OnFirstRun() override;

private:
    Engine::Task<> Claim();
    void OnClosed();

    RewardItemView* mCoinsReward = nullptr;
    RewardItemView* mCleverReward = nullptr;
    RewardItemView* mPuzzleReward = nullptr;
    CurrencyWidget* mCoinsWidget = nullptr;

    // Set in `OnFirstRun`, then both shown and paid. 0 means that the chest lacks this reward.
    int _coinsCount = 0;
    int _luckyCharmCount = 0;
    int _puzzleCount = 0;
    // Never goes back to false, so one popup pays for at most one chest.
    bool mClaimed = false;
};

}
