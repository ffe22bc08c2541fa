/*
 * Shows one lesson at a time: ShowStep clears whatever was up, shows the dialog and reports the
 * step. The bingo cheer is the exception, as it appears beside a lesson and reports nothing. Timed
 * actions wait in mDelays, which HideAll empties, so nothing from an old lesson fires during the
 * next. While a cell is set, OnFrame keeps its rectangle current for QML.
 */
#include "game/round/tutorial/RoundTutorial.h"

#include "engine/ui/View.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/services/Services.h"

#include <algorithm>

namespace App
{

using namespace Engine;

namespace
{

constexpr Seconds CHEER_DURATION = 3s;
constexpr Seconds SKIP_POINTER_DELAY = 2s;

}

void RoundTutorial::ShowWelcome()
{
    ShowStep(*mDialogWelcome, "TUTORIAL_STEP_1_WELCOME");
}

void RoundTutorial::ShowTapCell(QQuickItem& cell)
{
    ShowStep(*mDialogTapCell, "TUTORIAL_STEP_2_TAP_FIELD");
    // Set after ShowStep, whose HideAll would reset it to null.
    mCell = &cell;
    // Called at once so that the rectangle need not wait for the next frame.
    OnFrame();
}

void RoundTutorial::HideTapCell()
{
    mCell = nullptr;
    mDialogTapCell->Hide();
}

void RoundTutorial::CheerBingo()
{
    // A bingo during a cheer neither restarts it nor adds a second timer that could cut a later
    // cheer short.
    if (!mGnomeBingo->IsHidden())
        return;
    mGnomeBingo->Show();
    mDelays.After(CHEER_DURATION, [this] { mGnomeBingo->Hide(); });
}

void RoundTutorial::ShowSkip(bool delaysPointer)
{
    ShowStep(*mDialogSkip, "TUTORIAL_STEP_3_SKIP_TIME");
    // ShowStep has just hidden the pointer, so it stays away until the delay ends.
    if (delaysPointer)
        mDelays.After(SKIP_POINTER_DELAY, [this] { SetSkipPointerShown(true); });
    else
        SetSkipPointerShown(true);
}

void RoundTutorial::ShowGameDone()
{
    ShowStep(*mDialogGameDone, "TUTORIAL_STEP_4_GAME_DONE");
    AudioController::PlayWin();
}

void RoundTutorial::ShowOptions()
{
    ShowStep(*mDialogOptions, "TUTORIAL_STEP_8_OPTIONS");
}

void RoundTutorial::HideAll()
{
    mDelays.Clear();
    mCell = nullptr;
    SetSkipPointerShown(false);
    for (View* dialog : {mDialogWelcome, mDialogTapCell, mGnomeBingo, mDialogSkip, mDialogGameDone, mDialogOptions})
        dialog->Hide();
}

bool RoundTutorial::IsWaitingForPlayer() const
{
    return std::ranges::any_of(std::array{mDialogWelcome, mDialogTapCell, mDialogOptions},
                               [](const View* dialog) { return dialog->IsShowing() || dialog->IsShown(); });
}

// The cell is all that can be tapped, so the opening over it must follow it when the window changes.
void RoundTutorial::OnFrame()
{
    if (!mCell)
        return;
    const QRectF rect = mCell->mapRectToItem(this, mCell->boundingRect());
    // The exchange stores the new rectangle and returns the old one, so QML hears only of real
    // changes.
    if (std::exchange(mCellRect, rect) != rect)
        emit cellRectChanged();
}

void RoundTutorial::ShowStep(View& dialog, const char* step)
{
    HideAll();
    dialog.Show();
    Services::AnalyticsService()->TrackTutorial(step);
}

void RoundTutorial::SetSkipPointerShown(bool shown)
{
    mSkipPointerShown = shown;
    emit skipPointerShownChanged();
}

}

#include "moc_RoundTutorial.cpp"
