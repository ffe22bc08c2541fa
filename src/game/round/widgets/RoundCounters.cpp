/*
 * Keeps the round's counters in step with its totals. RaiseTo takes running totals, not gains, so
 * repeating a call with the same totals adds nothing. Gifts and puzzles start at scale 0 and grow
 * on their first gain, while tickets fly as particles that remove themselves.
 */
#include "game/round/widgets/RoundCounters.h"

#include "engine/scene/Geometry.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Tween.h"
#include "game/round/rules/BoosterType.h"
#include "game/round/rules/RoundTotals.h"
#include "game/shell/currency/CurrencyWidget.h"

namespace App
{

using namespace Engine;

namespace
{

constexpr float LEVEL_GIFTS_WIDGET_SIZE_TWEEN_DURATION = 0.4f;
/// A tenth of the screen's height, on the round's grid.
constexpr double RISE_UNIT = 256;

}

void RoundCounters::Reset()
{
    // Stops growth still under way first, or it would enlarge a counter again after its scale is
    // set to 0.
    mGrowing.Clear();
    for (CurrencyWidget* counter : {mBingoPoints, mKeys, mCoins, mGifts, mPuzzles})
        counter->SetValueInstantly(0);
    mGifts->setScale(0);
    mPuzzles->setScale(0);
}

void RoundCounters::RaiseTo(const RoundTotals& totals, QPointF origin)
{
    Raise(*mBingoPoints, totals.mLevelBingoPoints, origin);
    Raise(*mKeys, totals.mLevelKeys, origin);
    Raise(*mCoins, totals.mLevelCoins, origin);
    Raise(*mGifts, totals.mLevelGifts, origin);
    Raise(*mPuzzles, totals.mLevelPuzzles, origin);
}

void RoundCounters::ReleaseTicket(QPointF origin, bool isUseAltTicketsIcon)
{
    const QString art = QString::fromStdString(ArtOf(BoosterType::Ticket, isUseAltTicketsIcon));
    QQuickItem* ticket = Instantiate("WidgetParticleTicket", mParticlesParent, {{"name", art}});
    SetStagePosition(*ticket, origin);

    // The two moves go up 192 and then 512 units, the second one fading the ticket out.
    const Tween rise = Tween::MoveBy(ticket, {0, -0.75 * RISE_UNIT}, 0.5f).With(Tween::Scale(ticket, 2.5, 0.5f));
    const Tween vanish = Tween::MoveBy(ticket, {0, -2 * RISE_UNIT}, 0.4f)
                             .With(Tween::Scale(ticket, 1.8, 0.4f))
                             .With(Tween::Fade(ticket, 0, 0.4f))
                             .Eased(Ease::InQuad);
    // Played in the component's scope, not in mGrowing, so Reset does not cut a ticket off before
    // it is destroyed.
    rise.Then(vanish).OnComplete([ticket] { Destroy(ticket); }).Play(GetScope());
}

void RoundCounters::Raise(CurrencyWidget& counter, int total, QPointF origin)
{
    if (total <= counter.Value())
        return;
    // A counter at 5 with a total of 8 gains 3; a lower total never takes anything back.
    counter.AddValue(total - counter.Value(), origin);
    if (counter.scale() == 0)
        Tween::Scale(&counter, 1, LEVEL_GIFTS_WIDGET_SIZE_TWEEN_DURATION).Play(mGrowing);
}

}

#include "moc_RoundCounters.cpp"
