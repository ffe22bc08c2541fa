/*
 * Lays a cover over each closed piece of a picture and opens them by press or in turn. Both ways
 * end in OnPointerDown, which starts the cover's flight and raises the event; the field itself
 * neither takes the price nor saves anything.
 */
#include "game/meta/puzzle/PuzzleField.h"

#include "engine/scene/Objects.h"
#include "engine/ui/Tween.h"
#include "game/meta/puzzle/PieceRemover.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/player/UserData.h"

#include <algorithm>

namespace App
{

using namespace Engine;

namespace
{

bool IsCover(const std::pair<const int, PieceRemover*>& entry)
{
    return entry.second->IsCovering();
}

}

void PuzzleField::Init(int side, const std::vector<bool>& progress)
{
    for (const auto& [number, piece] : std::exchange(mPuzzleList, {}))
        Destroy(piece);
    // `progress` needs at least side * side flags, as at() throws beyond its end. A side of 0 lays
    // no covers.
    for (int number = 0; number < side * side; ++number)
        if (!progress.at(number))
            mPuzzleList[number] = Instantiate<PieceRemover>(mPieceTemplate, this, {{"number", number}, {"side", side}});
}

bool PuzzleField::HasCovers() const
{
    return std::ranges::any_of(mPuzzleList, IsCover);
}

void PuzzleField::OnPointerDown(int ind)
{
    const auto found = mPuzzleList.find(ind);
    // Opened covers stay in the list until the next Init, so being listed is not enough.
    if (found == mPuzzleList.end() || !IsCover(*found) || UserData::Instance().puzzleCount <= 0)
        return;

    PieceRemover& piece = *found->second;
    QQuickItem* effect = Instantiate(mPuzzlePieceEffect, this);
    effect->setPosition(piece.position() + piece.boundingRect().center() - effect->boundingRect().center());
    Tween::Scale(effect, 1.6, 0.6f)
        .With(Tween::Fade(effect, 0, 0.6f).Eased(Ease::InQuad))
        .OnComplete([effect] { Destroy(effect); })
        .Play(GetScope());

    AudioController::PlaySound("Reveal");
    // Must come before the event: its listener asks HasCovers(), and the last cover would
    // otherwise still count.
    piece.FlyOff();
    OnPuzzleRemoved.Raise(ind);
}

void PuzzleField::OpenPuzzle()
{
    // The map is sorted, so this is the cover with the lowest number.
    if (const auto first = std::ranges::find_if(mPuzzleList, IsCover); first != mPuzzleList.end())
        OnPointerDown(first->first);
}

}

#include "moc_PuzzleField.cpp"
