/*
 * Declares the daily popup as QML sees it: a list of chests to fill, two invokable presses and
 * properties derived from saved progress. The counters and flags below guard the time between a
 * press and its payout. Since closeButtonShown and chestsLeft are computed on reading, changed()
 * must be emitted whenever something they depend on changes.
 */
#pragma once

#include "game/meta/chests/ChestPrizes.h"
#include "game/round/rewards/PrizePopup.h"
#include "game/shell/ads/RewardPayment.h"

#include <QQmlListProperty>

namespace App
{

class LockedChest;

/// The day's three chests: the first is free, and each of the others costs a skip or a video.
class DailyBonusPopup : public App::PrizePopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/meta/chests/LockedChest.h")
    Q_PROPERTY(QQmlListProperty<App::LockedChest> chests READ Chests)
    Q_PROPERTY(bool closeButtonShown READ CanClose NOTIFY changed)
    Q_PROPERTY(QString closeButtonTerm MEMBER mCloseButtonTerm NOTIFY changed)
    Q_PROPERTY(int chestsLeft READ ChestsLeft NOTIFY changed)

public:
    using PrizePopup::PrizePopup;

    Q_INVOKABLE void OnChestPressed(int index);
    Q_INVOKABLE void OnButtonClosePressed();

signals:
    void changed();

protected:
    void OnFirstRun() override;

private:
    QQmlListProperty<LockedChest> Chests() { return {this, &mChests}; }
    static int ChestsLeft();
    bool CanClose() const;

    void Refresh();
    void OnChestForAdsPressed(int index);
    void OnChestForSkipsPressed(int index);
    void OnRewardedAdResult(int index, bool success);
    void OpenChest(int index, RewardPrice price);
    Engine::Task<> DelayedGeneratePrize(const LockedChest* chest, ChestPrize prize, OwedPrize owed);
    void HidePopup();

    QList<LockedChest*> mChests;
    QString mCloseButtonTerm;
    /// Since this popup opened.
    int mOpenedChestsCount = 0;
    // Prizes still being shown or delivered; several can overlap, so a flag would not do.
    int mPendingPrizes = 0;
    // Blocks both further presses and closing until the video's result arrives.
    bool mWaitingForVideo = false;
    // Once true it stays so, and chest presses are ignored from then on.
    bool mHiding = false;
};

}
