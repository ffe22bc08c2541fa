/*
 * Readies the payment for a new offer and shows the button, unless it is already up.
 */
#include "game/round/widgets/OfferButton.h"

#include "game/shell/ads/RewardButton.h"

namespace App
{

void OfferButton::Offer()
{
    if (IsShown() || IsShowing())
        return;
    mPayment->Reset();
    Show();
}

}

#include "moc_OfferButton.cpp"
