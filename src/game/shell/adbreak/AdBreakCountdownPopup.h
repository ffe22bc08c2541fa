#pragma once

#include "game/shell/adbreak/AdBreakBasePopup.h"

namespace App
{

/// A break that counts down to its interstitial. Each countdown is a second shorter than the last, down to a minimum at
/// which no timer is shown.
class AdBreakCountdownPopup : public App::AdBreakBasePopup
{
    Q_OBJECT
    QML_ELEMENT
    /// Empty while there is no timer.
    Q_PROPERTY(QString timeLeft MEMBER mTimeLeft NOTIFY timeLeftChanged)

public:
    using AdBreakBasePopup::AdBreakBasePopup;

signals:
    void timeLeftChanged();

protected:
    void OnEnabled() override { GetScope().Run(CountDown()); }
    /// The interstitial is then refused, and the promised rewards are still given.
    void OnAdsRemoved() override { GoToInterstitial(); }

private:
    Engine::Task<> CountDown();
    /// Leaves for the interstitial.
    void OnTimerFinished() { GoToInterstitial(); }

    QString mTimeLeft;
};

}
