#pragma once

#include "engine/scene/Component.h"
#include "game/shell/ads/RewardPayment.h"

namespace Engine
{
class TimelinePlayer;
}

namespace App
{

struct ChestPrize;

/// A chest, its prize and the button that opens it. Its popup decides what a press does.
class LockedChest : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/ui/TimelinePlayer.h")
    /// Has the timelines "Open", "Hide", "Stop" and "Opened".
    Q_PROPERTY(Engine::TimelinePlayer* animator MEMBER mAnimator REQUIRED)
    /// Where flying icons start.
    Q_PROPERTY(QQuickItem* prizeItem MEMBER mPrizeItem REQUIRED)

    Q_PROPERTY(QString prizeIcon MEMBER mPrizeIcon NOTIFY changed)
    Q_PROPERTY(QString rewardValueText MEMBER mRewardValueText NOTIFY changed)
    Q_PROPERTY(bool openButtonVisible MEMBER mOpenButtonVisible NOTIFY changed)
    Q_PROPERTY(bool openButtonInteractable MEMBER mOpenButtonInteractable NOTIFY changed)
    Q_PROPERTY(bool forAd READ IsForAd NOTIFY changed)
    Q_PROPERTY(bool forSkip READ IsForSkip NOTIFY changed)
    Q_PROPERTY(int skipsCount MEMBER mSkipsCount NOTIFY changed)

public:
    using Component::Component;

    RewardPrice Price() const { return mPrice; }
    QPointF PrizePosition() const;

    void SetupOpenButton(RewardPrice price, int skipsCount);
    void SetOpenButtonInteractable(bool interactable);

    /// Bursts open and shows the prize.
    void FillChestPrize(const ChestPrize& prize);
    /// Stands open and empty, as it was left earlier.
    void ShowOpened();
    /// Makes way for a closed chest.
    void Replace();
    /// Comes to rest, when there is nothing left to open it with.
    void Stop();

signals:
    void changed();

private:
    bool IsForAd() const { return mPrice == RewardPrice::Ad; }
    bool IsForSkip() const { return mPrice == RewardPrice::Skip; }

    void Play(const QString& timeline, bool openButtonVisible);

    Engine::TimelinePlayer* mAnimator = nullptr;
    QQuickItem* mPrizeItem = nullptr;
    QString mPrizeIcon;
    QString mRewardValueText;
    RewardPrice mPrice = RewardPrice::Free;
    int mSkipsCount = 0;
    bool mOpenButtonVisible = true;
    bool mOpenButtonInteractable = true;
};

}
