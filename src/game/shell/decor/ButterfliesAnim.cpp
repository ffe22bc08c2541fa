/*
 * Moves a set of butterflies along looping paths and beats their wings. The first run gives each
 * one random traits and remembers where it started. Every frame then computes its position and
 * wing spread from the game's time, so both hold still when that time does. `Wings` turns the
 * spread into a squeeze of the drawn item.
 */
#include "game/shell/decor/ButterfliesAnim.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Geometry.h"

#include <QMatrix4x4>
#include <QtMath>

#include <cmath>
#include <numbers>

namespace App
{

namespace
{

constexpr double WING_BEAT = 30;
constexpr double WINGS_OPEN_WITHIN = 0.1;

double RandomIn(QPointF range)
{
    // The point is used as a range, with x as its start and y as its end.
    return std::lerp(range.x(), range.y(), Engine::Random::Incidental().Value());
}

}

/// Qt applies this after the item's own rotation, so the squeeze is turned to lie across the body.
class ButterfliesAnim::Wings : public QQuickTransform
{
public:
    explicit Wings(QQuickItem* item) : QQuickTransform(item), mItem(item) { appendToItem(item); }

    void SetSpread(double spread)
    {
        mSpread = spread;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D centre(mItem->boundingRect().center());
        const auto heading = static_cast<float>(mItem->rotation());
        // These calls multiply from the right, so a point meets them from the bottom up: centred,
        // turned upright, squeezed in width, turned back and moved back.
        matrix->translate(centre);
        matrix->rotate(heading, 0, 0, 1);
        matrix->scale(static_cast<float>(mSpread), 1);
        matrix->rotate(-heading, 0, 0, 1);
        matrix->translate(-centre);
    }

private:
    QQuickItem* mItem;
    double mSpread = 1;
};

void ButterfliesAnim::OnFirstRun()
{
    for (QQuickItem* item : mButterflies)
    {
        if (!item)
            continue;
        // Scaled on top of the size from the layout, so differences set there remain.
        item->setScale(item->scale() * RandomIn(_scaleMultiplierMinMax));
        butterflyData.push_back({.transform = item,
                                 .wings = new Wings(item),
                                 .startPosition = Engine::LayoutPosition(*item),
                                 .timeScale = RandomIn(_flySpeedMinMax),
                                 .phase = RandomIn({0, 2 * std::numbers::pi}),
                                 .swingX = RandomIn(_swingXMinMax),
                                 .swingY = RandomIn(_swingYMinMax),
                                 .gliding = RandomIn({0, 1}) > 0.5,
                                 .flyTime = Engine::Time::Game().count() + RandomIn(_flyTimeMinMax)});
    }
}

void ButterfliesAnim::OnFrame()
{
    const double now = Engine::Time::Game().count();
    for (ButterflyData& butterfly : butterflyData)
    {
        if (!butterfly.transform)
            continue;
        Move(butterfly, now);
        Flap(butterfly, now);
    }
}

void ButterfliesAnim::Move(const ButterflyData& butterfly, double now)
{
    QQuickItem& item = *butterfly.transform;
    const double angle = butterfly.phase + butterfly.timeScale * now;
    // Worked out from the start each time, so errors do not add up. The offset stays within 1.444
    // times `swingX` and 1.333 times `swingY`.
    const QPointF swing(butterfly.swingX * (std::cos(angle) - 0.444 * std::sin(0.333 * angle)),
                        butterfly.swingY * (std::sin(1.333 * angle) + 0.333 * std::cos(0.666 * angle)));
    const QPointF position = butterfly.startPosition + swing;

    // While the game's time stands still there is no direction to face.
    if (const QPointF step = position - Engine::LayoutPosition(item); !step.isNull())
        item.setRotation(90 - qRadiansToDegrees(std::atan2(step.y(), step.x())));
    // Comes after the heading is found, which needs the previous position to tell the direction of
    // the step.
    Engine::SetLayoutPosition(item, position);
}

void ButterfliesAnim::Flap(ButterflyData& butterfly, double now) const
{
    // Beating runs between 0.1 and 1, so the wings never close entirely or mirror.
    const double spread = butterfly.gliding ? 1 : 0.55 + 0.45 * std::sin(butterfly.phase + now * WING_BEAT);
    butterfly.wings->SetSpread(spread);

    // A due change waits until the wings are almost open, or going into a glide would make them
    // jump. At scale 1 the spread must pass 0.9, at scale 2 it must pass 0.95.
    if (now > butterfly.flyTime && (1 - spread) * butterfly.transform->scale() < WINGS_OPEN_WITHIN)
    {
        butterfly.gliding = !butterfly.gliding;
        // `gliding` is already flipped here, so a drawn time of 4 gives a glide of 2 or a flapping
        // spell of 4.
        butterfly.flyTime = now + RandomIn(_flyTimeMinMax) / (butterfly.gliding ? 2 : 1);
    }
}

}

#include "moc_ButterfliesAnim.cpp"
