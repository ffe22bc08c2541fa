#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/round/rules/Round.h"

#include <span>
#include <vector>

namespace App
{

class BingoCard;
class BingoCardCell;

/// Holds the round's cards, laid out for their number.
class CardTable : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The cards stay out of sight until `ShowLevel`.
    void CreateCards(std::span<const CardState> states, bool isUseAltTicketsIcon);
    /// Deals them one after another, which also spreads the cost of drawing them over several frames.
    void ShowLevel();
    void ClearAllCardContainers();

    BingoCard& Card(int index) const { return *mCards.at(index); }
    BingoCardCell& Cell(CellPlace place) const;
    void SetCellsHighlightEnabled(std::span<const CellPlace> cells) const;

    Engine::Event<CellPlace> OnCellPressed;

private:
    void SetCardsPosition();

    std::vector<BingoCard*> mCards;
};

}
