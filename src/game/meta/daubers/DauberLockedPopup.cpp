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
    mWorldTerm = map <= 2 ? MAP_TITLE_ONE : MAP_TITLE_TWO;
    mCardsCount = map % 2 == 1 ? 2 : 4;
    emit changed();
}

}

#include "moc_DauberLockedPopup.cpp"
