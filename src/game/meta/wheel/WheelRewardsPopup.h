#pragma once

#include "game/meta/wheel/WheelReward.h"
#include "game/round/rewards/PrizePopup.h"

#include <optional>
#include <string>

namespace App
{

/// Pays the prize of a spin, and offers the next spin, which the wheel beneath it hears of through the message bus.
class WheelRewardsPopup : public App::PrizePopup
{
    Q_OBJECT
    QML_ELEMENT
    /// Where flying icons start.
    Q_PROPERTY(QQuickItem* rewardRect MEMBER mRewardRect REQUIRED)

    Q_PROPERTY(QString icon MEMBER mIcon NOTIFY changed)
    Q_PROPERTY(QString countText MEMBER mCountText NOTIFY changed)
    Q_PROPERTY(bool spinOffered MEMBER mSpinOffered NOTIFY changed)
    /// The skips that the player holds when the next spin costs one; 0 when it costs a video.
    Q_PROPERTY(int skips MEMBER mSkips NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER mBusy NOTIFY changed)

public:
    using PrizePopup::PrizePopup;

    /// `source` is how the spin was paid for: "free", "rewarded" or "skips".
    void Init(const WheelReward& reward, const OwedPrize& owed, const std::string& source);

    Q_INVOKABLE void OnTakeButtonPressed();
    Q_INVOKABLE void OnSpinButtonPressed();

signals:
    void changed();

protected:
    void OnFirstRun() override;

private:
    void SetBusy(bool busy);
    Engine::Task<> TakeAndLeave();
    Engine::Task<> OnAdsSpinButtonPressed();
    Engine::Task<> OnSkipsSpinButtonPressed();
    Engine::Task<> FinishTakingPrize();
    void HidePopup() { Hide(); }

    QQuickItem* mRewardRect = nullptr;
    /// Absent once it has been credited.
    std::optional<WheelReward> _reward;
    std::string _rewardSource;
    OwedPrize mOwed;

    QString mIcon;
    QString mCountText;
    bool mSpinOffered = false;
    int mSkips = 0;
    /// From the press of either button on, unless that press comes to nothing.
    bool mBusy = false;
};

}
