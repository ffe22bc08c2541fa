/*
 * Fills the popup from a collection index: index 25 gives level 21, the term "MAP_NAME_2" and 4
 * cards.
 */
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
    const bool known = itemIndex >= 0 && itemIndex < DauberSets::COUNT;
    mWorldTerm = known ? QString(MAP_NAME) + QString::number(map) : QString();
    // Odd maps have 2 cards and even maps 4; an unknown index gives 0 and no map name.
    mCardsCount = known ? (map % 2 == 1 ? 2 : 4) : 0;
    emit changed();
}

}

#include "moc_DauberLockedPopup.cpp"
