#pragma once

#include "game/meta/chests/ChestPrizes.h"
#include "game/round/rewards/PrizePopup.h"

#include <QQmlListProperty>

#include <set>

namespace App
{

class LockedChest;

/// Spends the keys of a round, one to a chest. A new row of chests comes for as long as there are keys, and the popup
/// can be left only when the last one has paid.
class LockedChestsPopup : public App::PrizePopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/meta/chests/LockedChest.h")
    Q_PROPERTY(QQmlListProperty<App::LockedChest> chests READ Chests)
    Q_PROPERTY(float singleChestHideDelay MEMBER SingleChestHideDelay)
    Q_PROPERTY(int keys READ Keys NOTIFY changed)
    Q_PROPERTY(bool closeButtonShown READ CanClose NOTIFY changed)

public:
    using PrizePopup::PrizePopup;

    Q_INVOKABLE void OnChestPressed(int index);
    Q_INVOKABLE void OnButtonClosePressed();

    /// The seconds between one open chest making way and the next.
    float SingleChestHideDelay = 1;

signals:
    void changed();

protected:
    void OnFirstRun() override;

private:
    QQmlListProperty<LockedChest> Chests() { return {this, &mChests}; }
    static int Keys();
    bool CanClose() const { return Keys() <= 0 && mPendingPrizes == 0; }

    void SetPrizeWeights();
    Engine::Task<> DelayedGeneratePrize(const LockedChest* chest, ChestPrize prize);
    void StopClosedChests();
    Engine::Task<> ReplaceRow();
    void HidePopup();

    QList<LockedChest*> mChests;
    Weights<int> mPrizeWeights;
    /// Those of the row that stands now.
    std::set<int> mOpenedChests;
    int mPendingPrizes = 0;
    bool mHiding = false;
};

}
