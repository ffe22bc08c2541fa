#pragma once

#include "engine/core/Task.h"
#include "game/round/rules/Round.h"

#include <QPointF>

#include <vector>

class QQuickItem;

namespace App
{

struct RoundContext;

/// Presents a booster in the middle of the screen, flies it to where it belongs and applies it.
class BoosterFlights
{
public:
    explicit BoosterFlights(RoundContext& round) : mRound(round) {}

    /// Ends when the booster has landed. Run it in the routines of the round, which the exit cancels.
    Engine::Task<> TweenBooster(BoosterType booster, int amount = 1, bool adBreakMode = false);
    /// Lays the rewards of an ad break on the cards.
    void AnimateAdBreakBoosters();
    /// Removes the icons of flights that were cancelled.
    void Clear();

private:
    QQuickItem* MakeIcon(BoosterType booster, QPointF position);
    Engine::Task<> FlyToPanel(QQuickItem* icon, const QQuickItem* target);
    Engine::Task<> FlyToCells(BoosterType booster, QPointF origin, std::vector<CellPlace> cells);
    Engine::Task<> ApplyStarBooster(BoosterType booster, QPointF origin);
    Engine::Task<> ApplyCellBooster(BoosterType booster, int amount, bool adBreakMode, QPointF origin);

    RoundContext& mRound;
};

}
