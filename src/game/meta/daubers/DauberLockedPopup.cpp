#include "game/meta/daubers/DauberLockedPopup.h"

#include "game/meta/daubers/DauberSets.h"
#include "game/meta/daubers/DaubsController.h"

namespace App
{

void DauberLockedPopup::Init(int itemIndex, const QString& sprite)
{
    const int map = DauberSets::MapOf(itemIndex);
    mSprite = sprite;
    mLevel = DaubsController::GetDauberLevelByCollectionItemIndex(itemIndex);
    // Each pair of maps plays the first of its two with two cards and the second with four.
    const bool known = itemIndex >= 0 && itemIndex < DauberSets::COUNT;
    mWorldTerm = !known ? QString() : map <= 2 ? MAP_TITLE_ONE : MAP_TITLE_TWO;
    mCardsCount = !known ? 0 : map % 2 == 1 ? 2 : 4;
    emit changed();
}

}

#include "moc_DauberLockedPopup.cpp"
