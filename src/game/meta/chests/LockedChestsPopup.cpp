/*
 * Lets the player spend the round's keys on chests, row after row. Each press takes a key, draws a
 * prize and starts a coroutine that delivers it. The last delivery of a fully opened row replaces
 * the row if keys remain; once the keys run out, the closed chests are stopped instead.
 * mOpenedChests and mPendingPrizes tie the overlapping coroutines together.
 */
#include "game/meta/chests/LockedChestsPopup.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "game/meta/chests/LockedChest.h"
#include "game/meta/gallery/GalleryProgress.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/GameController.h"
#include "game/round/rewards/PuzzleStep.h"
#include "game/round/rewards/RoundLeftovers.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

using namespace Engine;

namespace App
{

namespace
{
constexpr Seconds OPENING_TIME = 0.5s;
/// An item does not fly, so it is left on show for as long as a flight would take.
constexpr Seconds ITEM_SHOW_TIME = 1s;
constexpr Seconds NEW_ROW_TIME = 1s;
}

int LockedChestsPopup::Keys()
{
    return GameController::Instance()->mLevelKeys;
}

void LockedChestsPopup::OnFirstRun()
{
    SetPrizeWeights();
    ShowBalances(true);
    emit changed();
}

void LockedChestsPopup::SetPrizeWeights()
{
    // Puzzle pieces are drawn only if the gallery is enabled, was active when the level started
    // and the current map is still incomplete.
    const bool withPieces = AppConfig::GetGalleryEnabledValue() &&
                            GameController::Instance()->galleryStateOnLevelStart &&
                            !GalleryProgress::IsMapCompleted(UserData::Instance().MapInd());
    if (!withPieces)
        Console::Info("PUZZLE reward removed");
    mPrizeWeights = ChestPrizes::KeyChestWeights(withPieces);
}

void LockedChestsPopup::OnChestPressed(int index)
{
    // The key check comes first, so a press without keys does not mark the chest. The insert fails
    // for a chest already used, which also blocks presses while a row is being replaced.
    if (Keys() <= 0 || !mOpenedChests.insert(index).second)
        return;

    RoundTotals& won = *GameController::Instance();
    --won.mLevelKeys;
    // Noted after the decrement, so the leftovers no longer include the spent key.
    RoundLeftovers::Note(won);
    const ChestPrize prize = ChestPrizes::Draw(mPrizeWeights, AppConfig::GetLuckyCharmEnabled());
    mChests[index]->FillChestPrize(prize);
    GetScope().Run(DelayedGeneratePrize(mChests[index], prize));
    emit changed();
}

Task<> LockedChestsPopup::DelayedGeneratePrize(const LockedChest* chest, ChestPrize prize)
{
    // The prize is promised before the first wait, so it is already owed while the chest is still
    // opening.
    const OwedPrize owed = OwedPrize::Promise(prize.ToPrize(), "LockedChestsPopup");
    ++mPendingPrizes;
    co_await Delay(OPENING_TIME);
    if (Keys() <= 0)
        StopClosedChests();

    co_await Deliver(owed, chest->PrizePosition());
    if (!prize.IsItem())
        Services::AnalyticsService()->TrackLockedChestPrize(prize.Kind(), prize.Amount());
    --mPendingPrizes;
    emit changed();

    // Only the last pending delivery gets past this. With three chests opened quickly, the first
    // two see mPendingPrizes at 2 and 1 and return, and the third replaces the row.
    if (Keys() <= 0 || mPendingPrizes > 0 || std::ssize(mOpenedChests) < mChests.size())
        co_return;
    if (prize.IsItem())
        co_await DelayReal(ITEM_SHOW_TIME);
    co_await ReplaceRow();
}

void LockedChestsPopup::StopClosedChests()
{
    // Stopped chests count as used, so that the next prize does not stop them again.
    for (int index = 0; index < mChests.size(); ++index)
    {
        if (mOpenedChests.insert(index).second)
            mChests[index]->Stop();
    }
}

Task<> LockedChestsPopup::ReplaceRow()
{
    for (qsizetype index = 0; index < mChests.size(); ++index)
    {
        // Replace makes the open button visible again, so it is disabled first and stays so until
        // the whole row is new.
        mChests[index]->SetOpenButtonInteractable(false);
        mChests[index]->Replace();
        // The chests go one after another: at the default delay of 1, three chests take 3 seconds,
        // plus NEW_ROW_TIME.
        co_await Delay(Seconds(SingleChestHideDelay));
    }
    co_await DelayReal(NEW_ROW_TIME);

    // Cleared only after the last wait; earlier, a press could open a chest in the middle of the
    // change.
    mOpenedChests.clear();
    for (LockedChest* chest : std::as_const(mChests))
        chest->SetOpenButtonInteractable(true);
}

void LockedChestsPopup::OnButtonClosePressed()
{
    if (CanClose() && !std::exchange(mHiding, true))
        HidePopup();
}

void LockedChestsPopup::HidePopup()
{
    Hide();
    // A due puzzle step takes the place of the menu, so just one of the two is shown.
    if (IsPuzzleDue())
        GameController::Instance()->ShowPuzzlePopup();
    else
        MainMenuController::Instance()->Show();
}

}

#include "moc_LockedChestsPopup.cpp"
