#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <QQmlComponent>

#include <map>
#include <vector>

namespace App
{

class PieceRemover;

/// The square grid of pieces that covers a picture. Pieces are numbered along the rows, from 0 at the top left.
class PuzzleField : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    /// A `PieceRemover` with the properties `number` and `side`.
    Q_PROPERTY(QQmlComponent* pieceTemplate MEMBER mPieceTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* puzzlePieceEffect MEMBER mPuzzlePieceEffect REQUIRED)

public:
    using Component::Component;

    /// Drops all pieces, flying ones too, and lays those whose flag is not set.
    void Init(int side, const std::vector<bool>& progress);
    bool HasCovers() const;

    /// Opens a cover, if the player has a piece to pay for it.
    Q_INVOKABLE void OnPointerDown(int ind);
    /// The same for the first cover that is left.
    void OpenPuzzle();

    /// Raised with the cover's number, for the owner to take the price.
    Engine::Event<int> OnPuzzleRemoved;

private:
    QQmlComponent* mPieceTemplate = nullptr;
    QQmlComponent* mPuzzlePieceEffect = nullptr;
    std::map<int, PieceRemover*> mPuzzleList;
};

}
