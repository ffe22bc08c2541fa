/*
 * Hides the popup on either outcome of a purchase, listening from its first run on, so an earlier
 * result goes unnoticed.
 */
#include "game/meta/shop/PopupIapPreloader.h"

#include "game/shell/events/EventController.h"

namespace App
{

void PopupIapPreloader::OnFirstRun()
{
    EventController::AddListener(EventMessage::OnPurchaseSuccess, this, &PopupIapPreloader::OnPurchaseSuccess);
    EventController::AddListener(EventMessage::OnPurchaseFailed, this, &PopupIapPreloader::OnPurchaseFailed);
}

}

#include "moc_PopupIapPreloader.cpp"
