#pragma once

#include "engine/scene/Component.h"
#include "game/shell/ads/RewardPayment.h"

namespace App
{

class RewardButton;

/// Switches the lucky charm on for the next round: with one that the player holds, else for a skip or a video.
class LuckyCharmSwitch : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/shell/ads/RewardButton.h")
    Q_PROPERTY(App::RewardButton* adsCloverButton MEMBER mAdsCloverButton REQUIRED)
    Q_PROPERTY(bool offered READ IsOffered NOTIFY changed)
    Q_PROPERTY(bool charmActive READ IsActive NOTIFY changed)
    Q_PROPERTY(int charms READ Charms NOTIFY changed)

public:
    using Component::Component;

    static bool IsActive();
    bool IsWaitingForAd() const;

    void Refresh() { emit changed(); }
    Q_INVOKABLE void OnBuyCloverButtonPressed();

signals:
    void changed();
    void switchedOn();

protected:
    void OnCreated() override;

private:
    static bool IsOffered();
    static int Charms();

    void OnChosen(RewardPrice price);
    void OnPaid(RewardPrice price);

    RewardButton* mAdsCloverButton = nullptr;
};

}
