#pragma once

#include "engine/ui/Popup.h"

#include <string>

namespace App
{

/// What the popups of an ad break share: the way into the interstitial, its rewards, and the purchase that removes ads.
/// By itself it offers the interstitial for its rewards.
class AdBreakBasePopup : public Engine::Popup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool withRewards MEMBER mWithRewards NOTIFY withRewardsChanged)
    Q_PROPERTY(int coins READ Coins CONSTANT)
    Q_PROPERTY(int keys READ Keys CONSTANT)
    Q_PROPERTY(int tickets READ Tickets CONSTANT)
    Q_PROPERTY(QString ticketArt READ TicketArt CONSTANT)

public:
    using Popup::Popup;

    static int Coins();
    static int Keys();
    static int Tickets();
    static QString TicketArt();

    /// Hides the popup, and asks for the interstitial once it is gone.
    Q_INVOKABLE void GoToInterstitial();
    Q_INVOKABLE void OnRemoveAdsButtonPressed();

signals:
    void withRewardsChanged();

protected:
    void OnCreated() override;
    void OnDisabled() override;
    virtual void OnAdsRemoved() { Hide(); }

private:
    void OnPurchaseSuccess(const std::string& sku);

    bool mWithRewards = false;
};

}
