/*
 * Connects one cell of the collection to its toggle. Init must come first, as both handlers use
 * the index and sprite it stores. Neither handler checks mWon, so the view has to call the right
 * one.
 */
#include "game/meta/daubers/DaubersCollectionItem.h"

#include "engine/ui/Popups.h"
#include "game/meta/daubers/DauberLockedPopup.h"
#include "game/meta/daubers/DaubsController.h"

namespace App
{

void DaubersCollectionItem::Init(Engine::ToggleGroup* toggleGroup, int index, const QString& sprite, bool active)
{
    mToggle->SetGroup(toggleGroup);
    ItemIndex = index;
    mSprite = sprite;
    mWon = active;
    emit changed();
}

void DaubersCollectionItem::SetSelected()
{
    mToggle->SetOn(true);
}

void DaubersCollectionItem::ToggleOnHandler()
{
    DaubsController::SetSelectedDauber(ItemIndex);
}

void DaubersCollectionItem::DisabledButtonClickHandler()
{
    // The popup is filled only if Show returned one.
    if (auto* popup = Engine::Popups::Show<DauberLockedPopup>("DauberLockedPopup"))
        popup->Init(ItemIndex, mSprite);
}

}

#include "moc_DaubersCollectionItem.cpp"
