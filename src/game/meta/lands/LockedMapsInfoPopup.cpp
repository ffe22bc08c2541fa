/*
 * Sets the popup's values once, in its constructor, from the tickets controller and the app's
 * configuration.
 */
#include "game/meta/lands/LockedMapsInfoPopup.h"

#include "game/meta/lands/TicketsController.h"
#include "game/shell/config/AppConfig.h"

namespace App
{

// Icon and hint follow the same `IsUseAltIcons` switch, so the text matches the picture.
LockedMapsInfoPopup::LockedMapsInfoPopup(QQuickItem* parent)
    : HideOnBackPressedPopup(parent), mTicketIcon(TicketsController::TicketIcon()),
      mHintTerm(TicketsController::IsUseAltIcons() ? "LOCKED_MAP_INFO_POPUP_NOTE_SKIPS"
                                                   : "LOCKED_MAP_INFO_POPUP_NOTE_1"),
      mAdditionalBalls(AppConfig::GetLandsAdditionalBalls())
{
}

}

#include "moc_LockedMapsInfoPopup.cpp"
