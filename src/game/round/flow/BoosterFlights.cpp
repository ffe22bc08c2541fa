/*
 * Plays the flight of a booster from its reveal in the middle of the screen to its landing, and
 * applies its effect around that. TweenBooster shows one large icon, then picks by type between a
 * flight to the ball panel and a flight of small copies to cells. For cells the rules go first,
 * since their answer says where the copies fly, and the cards are redrawn after the landing. The
 * tweens play in the routines of the round, so clearing those stops a flight midway and leaves its
 * icons to Clear.
 */
#include "game/round/flow/BoosterFlights.h"

#include "engine/scene/Geometry.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Tween.h"
#include "game/round/balls/BallQueue.h"
#include "game/round/cards/BingoCard.h"
#include "game/round/cards/BingoCardCell.h"
#include "game/round/cards/CardTable.h"
#include "game/round/flow/RoundContext.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"

namespace App
{

using namespace Engine;

namespace
{

constexpr float PRESTART_BOOSTER_APPEAR_DURATION = 1.0f;
constexpr float PRESTART_BOOSTER_DISAPPEAR_DURATION = 0.5f;
constexpr float PRESTART_BOOSTER_PLACE_DURATION = 0.5f;
constexpr float SHRINK_DURATION = 0.4f;
constexpr double PRESTART_BOOSTER_SCALE = 3;
constexpr double AD_BREAK_SPACING = 340;

/// The three rewards of an ad break appear at once, so they stand side by side.
double AdBreakOffset(BoosterType booster)
{
    // Coins go 340 to the left and tickets 340 to the right, while the keys stay at 0 in the
    // middle.
    if (booster == BoosterType::Coin)
        return -AD_BREAK_SPACING;
    return booster == BoosterType::Ticket ? AD_BREAK_SPACING : 0;
}

}

Task<> BoosterFlights::TweenBooster(BoosterType booster, int amount, bool adBreakMode)
{
    // A type without art is skipped whole: no icon appears, and the rules are not touched either.
    if (ArtOf(booster).empty())
        co_return;

    const QPointF origin =
        StagePosition(*mRound.screen.BoostersAnimationParent) + QPointF(adBreakMode ? AdBreakOffset(booster) : 0, 0);
    QQuickItem* icon = MakeIcon(booster, origin);
    icon->setScale(0);
    AudioController::PlaySound("Reveal");
    co_await Tween::Scale(icon, PRESTART_BOOSTER_SCALE, PRESTART_BOOSTER_APPEAR_DURATION)
        .Eased(Ease::OutBack)
        .Play(mRound.routines)
        .Finished();

    // Not awaited, so the icon fades during the flight below. Both the fade and the flight to the
    // panel take 0.5 s.
    Tween::Fade(icon, 0, PRESTART_BOOSTER_DISAPPEAR_DURATION).Eased(Ease::InQuart).Play(mRound.routines);
    BallQueue& queue = *mRound.screen.Queue;
    switch (booster)
    {
    // The ball joins the rules only after the landing, so the number on the panel changes as the
    // icon arrives.
    case BoosterType::Ball:
        co_await FlyToPanel(icon, queue.LevelBallsLeftText);
        mRound.rules->Balls().AddBoosterBall();
        queue.SetBallsLeft(mRound.rules->Balls().BallsLeft());
        break;
    // Only the flight happens here. RoundOffers::ApplyExtraBalls awaits it, then adds the balls
    // and updates the count.
    case BoosterType::ExtraBalls: co_await FlyToPanel(icon, queue.LevelBallsLeftText); break;
    case BoosterType::Clover:
        co_await FlyToPanel(icon, queue.BallsBGClover);
        queue.ShowClover();
        break;
    case BoosterType::Star:
    case BoosterType::StarX2:
        // The large icon shrinks on the spot while small copies of it take over the flight.
        Tween::Scale(icon, 0, SHRINK_DURATION).Play(mRound.routines);
        co_await ApplyStarBooster(booster, origin);
        break;
    default:
        Tween::Scale(icon, 0, SHRINK_DURATION).Play(mRound.routines);
        co_await ApplyCellBooster(booster, amount, adBreakMode, origin);
    }
    AudioController::PlayBoosterAdded();
    Destroy(icon);
}

void BoosterFlights::AnimateAdBreakBoosters()
{
    // Three separate routines, none awaited, so the rewards run side by side. AdBreakOffset keeps
    // their icons apart.
    mRound.routines.Run(TweenBooster(BoosterType::Coin, AppConfig::GetAdBreakRewardCoins(), true));
    mRound.routines.Run(TweenBooster(BoosterType::Key, AppConfig::GetAdBreakRewardKeys(), true));
    mRound.routines.Run(TweenBooster(BoosterType::Ticket, AppConfig::GetAdBreakRewardTickets(), true));
}

void BoosterFlights::Clear()
{
    // Takes every child of the parent, so nothing but flight icons may be kept there. Cancel the
    // routines first: a flight that still runs holds raw pointers to these icons. The list is a
    // copy, so the loop is not disturbed by the destruction.
    for (QQuickItem* icon : mRound.screen.BoostersAnimationParent->childItems())
        Destroy(icon);
}

QQuickItem* BoosterFlights::MakeIcon(BoosterType booster, QPointF position)
{
    const QString art = QString::fromStdString(ArtOf(booster, mRound.mUseAltTicketsIcon));
    QQuickItem* icon = Instantiate("FlyingBooster", mRound.screen.BoostersAnimationParent, {{"art", art}});
    SetStagePosition(*icon, position);
    return icon;
}

Task<> BoosterFlights::FlyToPanel(QQuickItem* icon, const QQuickItem* target)
{
    // The icon reaches scale 1 after 0.4 s, within the 0.5 s that the flight takes.
    return Tween::Scale(icon, 1, SHRINK_DURATION)
        .With(Tween::FlyTo(icon, StagePosition(*target), PRESTART_BOOSTER_PLACE_DURATION))
        .Play(mRound.routines)
        .Finished();
}

Task<> BoosterFlights::FlyToCells(BoosterType booster, QPointF origin, std::vector<CellPlace> cells)
{
    // The wait is the base that the flights join. It makes this last 0.5 s even without cells,
    // longer than the 0.4 s in which the caller's large icon shrinks before it is destroyed.
    Tween flights = Tween::Wait(PRESTART_BOOSTER_PLACE_DURATION);
    std::vector<QQuickItem*> icons;
    for (const CellPlace place : cells)
    {
        QQuickItem* icon = icons.emplace_back(MakeIcon(booster, origin));
        // Each copy starts at half the size of the large icon, 1.5, and lands at 0.7.
        icon->setScale(PRESTART_BOOSTER_SCALE / 2);
        const QPointF target = StagePosition(mRound.screen.Table->Cell(place));
        flights = flights.With(Tween::FlyTo(icon, target, PRESTART_BOOSTER_PLACE_DURATION))
                      .With(Tween::Scale(icon, 0.7, PRESTART_BOOSTER_PLACE_DURATION));
    }
    co_await flights.Play(mRound.routines).Finished();
    for (QQuickItem* icon : icons)
        Destroy(icon);
}

Task<> BoosterFlights::ApplyStarBooster(BoosterType booster, QPointF origin)
{
    // The rules make the daubs before the flight, as they choose the cells. The card and the
    // totals follow in PayOut, once the stars have landed.
    const std::vector<Daub> daubs = mRound.rules->ApplyStarBooster(booster);
    std::vector<CellPlace> cells;
    for (const Daub& daub : daubs)
        cells.push_back(daub.place);

    co_await FlyToCells(BoosterType::Star, origin, cells);
    for (const Daub& daub : daubs)
        mRound.scorer.PayOut(daub);
}

Task<> BoosterFlights::ApplyCellBooster(BoosterType booster, int amount, bool adBreakMode, QPointF origin)
{
    Round& rules = *mRound.rules;
    const auto cells = adBreakMode ? rules.AddAdBreakBoosters(booster, amount) : rules.AddBoosters(booster, amount);

    co_await FlyToCells(booster, origin, cells);
    // Show draws the whole card from the rules, so the boosters placed above become visible only
    // now.
    for (const CellPlace place : cells)
        mRound.screen.Table->Card(place.card).Show(rules.Cards()[place.card]);
}

}
