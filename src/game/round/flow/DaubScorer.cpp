/*
 * Passes a tap on a cell to the rules and turns their answer into sound, vibration, totals and
 * counters. OnCellPressed serves the player's taps. PayOut is also called directly for daubs that
 * star boosters or the free centre make, and those do not count as matches.
 */
#include "game/round/flow/DaubScorer.h"

#include "engine/core/platform/Platform.h"
#include "engine/scene/Geometry.h"
#include "engine/storage/Preferences.h"
#include "game/round/cards/BingoCard.h"
#include "game/round/cards/BingoCardCell.h"
#include "game/round/cards/CardTable.h"
#include "game/round/flow/RoundContext.h"
#include "game/round/tutorial/RoundTutorial.h"
#include "game/round/widgets/RoundCounters.h"
#include "game/shell/adbreak/AdBreakController.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/audio/NumberSoundsController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"

namespace App
{

using namespace Engine;

DaubScorer::DaubScorer(RoundContext& round) : mRound(round)
{
    round.screen.Table->OnCellPressed.Add(this, &DaubScorer::OnCellPressed);
}

void DaubScorer::OnCellPressed(CellPlace place)
{
    // In the tutorial the round stands still until the player taps a cell, so that tap must pass
    // although the game is not active.
    if (!mRound.mGameActive && !mRound.mWaitingTutorialCellPressed)
        return;

    const std::optional<Daub> daub = mRound.rules->Press(place);
    if (daub)
    {
        PayOut(*daub);
        CountMatch();
    }
    else
    {
        mRound.screen.Table->Cell(place).Refuse();
        AudioController::PlaySound("Miss");
    }

    // Vibration is on when nothing is stored. A refused tap vibrates too, with the same impact as
    // a daub without a bingo.
    if (Preferences::GetInt(PreferenceKeys::VIBRO_ENABLED, 1) == 1)
        Platform::Haptics().Play(daub && daub->bingos > 0 ? HapticPreset::SoftImpact : HapticPreset::MediumImpact);
    // Once no cell is left to daub, the hint has nothing to point out.
    if (!mRound.rules->IsSomeCellAvailable())
        mRound.offers.WithdrawHint();
}

void DaubScorer::PayOut(const Daub& daub)
{
    CardTable& table = *mRound.screen.Table;
    table.Card(daub.place.card).Show(mRound.rules->Cards()[daub.place.card]);
    AudioController::PlaySound("Daub");
    if (daub.booster != BoosterType::None)
        AudioController::PlaySound("Collect");

    RoundTotals& totals = mRound.game;
    // Collect comes before RaiseTo and CelebrateBingo, which both read these totals.
    totals.Collect(daub, AppConfig::GetCountCoinsPerNumber());
    const QPointF position = StagePosition(table.Cell(daub.place));
    mRound.screen.Counters->RaiseTo(totals, position);
    if (daub.booster == BoosterType::Ticket)
        mRound.screen.Counters->ReleaseTicket(position, mRound.mUseAltTicketsIcon);

    if (daub.bingos > 0)
        CelebrateBingo(daub);
    // Called for every daub, so the count goes back to 0 after one without a bingo.
    mRound.screen.AdBreaks->SetCurrentBingoCount(daub.bingos);
}

void DaubScorer::CelebrateBingo(const Daub& daub)
{
    mRound.screen.Table->Card(daub.place.card).PlayBingoAnimation(mRound.game.mLevelBingoPoints, 1);
    AudioController::PlaySound("Bingo");
    NumberSoundsController::Instance()->PlayNumberSound(NumberSoundsController::BINGO_CALL);
    if (mRound.mTutorial && !mRound.mFinished)
        mRound.screen.Tutorial->CheerBingo();
    mRound.analytics.TrackBingo(daub.bingos);
}

void DaubScorer::CountMatch()
{
    ++mRound.mMatchesFound;
    // The counter always rises, but matches are reported only until the player has finished a
    // first game.
    if (UserData::Instance().gamesFinished <= 0)
        mRound.analytics.TrackMatchFound();

    // Tests and clears the flag in one step, so the first accepted daub starts the game. A refused
    // tap does not get here, and the tutorial goes on waiting.
    if (std::exchange(mRound.mWaitingTutorialCellPressed, false))
    {
        mRound.mGameActive = true;
        mRound.screen.Tutorial->HideTapCell();
    }
}

}
