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
    /// In seconds. No animation follows it at present.
    Q_PROPERTY(float cardCompleteAnimDuration MEMBER mCardCompleteAnimDuration)

public:
    using Component::Component;

    /// The cards stay out of sight until `ShowLevel`.
    void CreateCards(std::span<const CardState> states, bool isUseAltTicketsIcon);
    /// Deals them one after another, which also spreads the cost of drawing them over several frames.
    void ShowLevel();
    void ClearAllCardContainers();
    /// Takes the cards that lie in `container` as the table's own, in place of those it had.
    void GetCardsInContainer(QQuickItem& container);

    BingoCard& Card(int index) const { return *mCards.at(index); }
    BingoCardCell& Cell(CellPlace place) const;
    void SetCellsHighlightEnabled(std::span<const CellPlace> cells) const;
    /// Puts out every glow that a hint lit.
    void SetCellsHighlightDisable() const;

    Engine::Event<CellPlace> OnCellPressed;

protected:
    void OnCreated() override;

private:
    void PrepareSpare();
    BingoCard* TakeCard(int seat);
    void SetCardsPosition();

    std::vector<BingoCard*> mCards;
    /// Made between rounds, one a frame, for making all of a round's cards at once would hold up its first frame.
    std::vector<BingoCard*> mSpares;
    int mQuietFrames = 0;
    float mCardCompleteAnimDuration = 1;
};

}
