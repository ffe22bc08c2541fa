/*
 * Keeps the inputs of the round's layout and works the layout out again whenever one of them
 * changes: the card count, the panel's visibility or the stage's size. Each path ends in LayOut,
 * whose one signal makes QML read all the derived properties again. Drawn balls go straight
 * through to mBoard and leave the layout alone.
 */
#include "game/round/balls/BallsPanel.h"

#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Preferences.h"
#include "game/round/balls/NumberBoard.h"
#include "game/shell/prefs/PreferenceKeys.h"

namespace App
{

using namespace Engine;

void BallsPanel::OnCreated()
{
    connect(&Stage::Current(), &Stage::resized, this, &BallsPanel::LayOut);
}

void BallsPanel::Prepare(int cardsCount, bool available)
{
    mCardsCount = cardsCount;
    mAvailable = available;
    LayOut();
}

void BallsPanel::ResetBalls()
{
    mBoard->Clear();
}

void BallsPanel::EnableBall(int index)
{
    mBoard->Mark(index + 1);
}

void BallsPanel::SetShown(bool shown)
{
    mShown = shown;
    LayOut();
    // Only a switch through Show or Hide is stored; Prepare leaves both mShown and the preference
    // as they are.
    Preferences::SetInt(PreferenceKeys::BALLS_PANEL_VISIBILITY, shown ? 1 : 0);
}

void BallsPanel::LayOut()
{
    const QSizeF screen = Stage::Current().Size();
    mLayout = RoundLayout::For(mCardsCount, mShown, screen.width() / screen.height());
    emit layoutChanged();

    // Its neighbours have a new scale, and stay sharp only if they are drawn anew.
    for (RasterItem* item : ComponentsIn<RasterItem>(*parentItem()))
        item->Refresh();
}

}

#include "moc_BallsPanel.cpp"
