#pragma once

#include "engine/ui/View.h"

Q_MOC_INCLUDE("game/shell/ads/RewardButton.h")

namespace App
{

class RewardButton;

/// A button for something that the round sells. It comes and goes with the offer.
class OfferButton : public Engine::View
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(App::RewardButton* payment MEMBER mPayment REQUIRED)

public:
    using View::View;

    RewardButton& Payment() const { return *mPayment; }
    /// Does nothing while the offer stands.
    void Offer();

private:
    RewardButton* mPayment = nullptr;
};

}
