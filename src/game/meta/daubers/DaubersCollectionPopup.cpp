/*
 * Builds the collection list over several frames. Both totals are published first, then the items
 * follow, won before not won, and the saved choice is switched on as its item appears. The
 * coroutine runs in the popup's scope and works from one local snapshot of the collection.
 */
#include "game/meta/daubers/DaubersCollectionPopup.h"

#include "engine/core/Waits.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Popups.h"
#include "game/meta/daubers/DaubersCollectionItem.h"
#include "game/meta/daubers/DaubsController.h"

using namespace Engine;

namespace App
{

namespace
{

constexpr int ITEMS_PER_FRAME = 4;

}

void DaubersCollectionPopup::OnFirstRun()
{
    GetScope().Run(Fill());
}

Task<> DaubersCollectionPopup::Fill()
{
    const DaubsController::Collection collection = DaubsController::GetDaubsForCollection();
    mWonCount = static_cast<int>(collection.Won.size());
    mTotalCount = mWonCount + static_cast<int>(collection.NotWon.size());
    emit changed();

    int made = 0;
    for (const bool won : {true, false})
    {
        for (const auto& [index, sprite] : won ? collection.Won : collection.NotWon)
        {
            // The count runs on across both lists and waits before items 0, 4, 8 and so on, so 80
            // daubers take 20 waits.
            if (made++ % ITEMS_PER_FRAME == 0)
                co_await NextFrame();
            auto* item = Instantiate<DaubersCollectionItem>(mItemTemplate, mItemsContainer);
            item->Init(mToggleGroup, index, sprite, won);
            // With no choice saved the value is -1, which matches no index.
            if (index == DaubsController::SelectedDauber())
                item->SetSelected();
        }
    }
}

void DaubersCollectionPopup::OnHintPressed()
{
    Popups::Show("DaubersCollectionHelpPopup");
}

}

#include "moc_DaubersCollectionPopup.cpp"
