#pragma once

#include <QPointF>

namespace App
{

/// How the cards and the counters make room for the numbers panel. Positions are measured from the middle of the top
/// edge, y up, on the round's grid of 1440 by 2560.
struct RoundLayout
{
    /// `aspect` is the screen's width over its height.
    static RoundLayout For(int cardsCount, bool panelShown, double aspect);

    double cardsScale = 0.665;
    QPointF cardsPosition;
    double boostersScale = 0.765;
    QPointF boostersPosition{0, -324};
    double panelScale = 1;
};

}
