/*
 * Turns the closing of the popup into a visit to the housing view.
 */
#include "game/meta/housing/MineCollectionItemCompletePopup.h"

#include "game/meta/housing/HousingView.h"
#include "game/meta/menu/MainMenuController.h"

namespace App
{

void MineCollectionItemCompletePopup::OnButtonClosePressed()
{
    if (mHiding)
        return;
    MainMenuController& menu = *MainMenuController::Instance();
    menu.CreateHousingView();
    // Comes after the view is created, as `Instance` may be null before, and ahead of the visit
    // that reads the index.
    HousingView::Instance()->Reset(_itemIndex);
    menu.ShowHousing();
    HidePopup();
}

}

#include "moc_MineCollectionItemCompletePopup.cpp"
