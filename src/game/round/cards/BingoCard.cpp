/*
 * Passes a card's state on to its cell items, matching them by index. OnCreated has to collect the
 * cells before InitCells or Show can reach them.
 */
#include "game/round/cards/BingoCard.h"

#include "engine/scene/Objects.h"
#include "game/meta/daubers/DaubsController.h"
#include "game/round/cards/BingoAnimationPool.h"
#include "game/round/cards/BingoCardCell.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"

namespace App
{

void BingoCard::OnCreated()
{
    // Cell `index` is paired with entry `index` of the state, so the order in which the cells are
    // found has to match the order in CardState.
    mCells = Engine::ComponentsIn<BingoCardCell>(*this);
}

void BingoCard::InitCells(const CardState& state, bool isUseAltTicketsIcon)
{
    mDauberValue = AppConfig::GetDaubsCustom();
    // With daubs disabled, mDauber keeps the value it had.
    if (AppConfig::GetDaubsEnabled())
        mDauber = DaubsController::GetDaubForLevel(UserData::Instance().MapInd(), UserData::Instance().userLevel);
    emit dauberChanged();
    for (int index = 0; index < CardState::CELLS_COUNT; ++index)
        Cell(index).InitCell(state.Cells()[index], isUseAltTicketsIcon);
}

void BingoCard::Show(const CardState& state)
{
    for (int index = 0; index < CardState::CELLS_COUNT; ++index)
        Cell(index).Show(state.Cells()[index]);
}

void BingoCard::PlayBingoAnimation(int bingoNumber, float speed)
{
    // Bingo numbers count from 1: 1 to 4 give variants 0 to 3, and 5 starts again at 0.
    BingoAnimationPool::Instance()->PlayAnim((bingoNumber - 1) % BingoAnimationPool::VARIANTS, *mBingoAnimRoot, speed);
}

}

#include "moc_BingoCard.cpp"
