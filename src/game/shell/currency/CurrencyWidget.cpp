/*
 * Animates a counter towards a value, with or without flying icons. `mValue` is the final amount,
 * `mShownValue` the number on display and `mValueInFlight` the part still carried by icons.
 * `Landing` books a reward at once, and the count starts when its icon arrives, aiming at `mValue
 * - mValueInFlight`. Setting a value outright clears what is in flight.
 */
#include "game/shell/currency/CurrencyWidget.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"
#include "game/shell/audio/AudioController.h"

#include <algorithm>
#include <cstdint>

namespace App
{

using Engine::Tween;

namespace
{

constexpr int MAX_ICONS = 10;
/// How far the icons of a burst spread, in their own sizes.
constexpr float SPREAD = 2.5f;
constexpr float ITEM_RISE = 3;
constexpr double OVER_EVERYTHING = 1000;

constexpr float COUNT_TIME = 1;
constexpr float HOP_TIME = 0.5f;
constexpr float FLIGHT_TIME = 0.5f;
constexpr float SHRINK_TIME = 0.4f;
constexpr float LANDING_COUNT_TIME = 0.3f;
constexpr float PUNCH_TIME = 0.5f;
constexpr double PUNCH = 1.2;

QPointF BurstHop(const QQuickItem& icon, int icons)
{
    // A lone icon hops straight up, while several scatter sideways and upwards at random.
    if (icons == 1)
        return {0, -SPREAD * icon.height()};
    Engine::Random& random = Engine::Random::Incidental();
    return {random.Range(-SPREAD, SPREAD) * icon.width(), -random.Range(0.0f, SPREAD) * icon.height()};
}

}

void CurrencyWidget::SetValue(int value, bool instantly)
{
    // A value equal to the target also snaps, ending a count that is still on its way there.
    if (instantly || value == mValue)
    {
        mCount.Kill();
        RefreshText(value);
    }
    else
    {
        TweenText(mShownValue, value, COUNT_TIME);
    }
    mValue = value;
    mValueInFlight = 0;
}

void CurrencyWidget::SetValue(int value, QPointF startPosition)
{
    // `mValue` already includes rewards in flight, so only the excess over them flies in. The
    // difference is taken in 64 bits because it can exceed an int.
    if (value <= mValue)
        SetValue(value, false);
    else
        AddValue(Engine::ClampToInt(std::int64_t{value} - mValue), startPosition);
}

void CurrencyWidget::AddValue(int value, QPointF startPosition, std::function<void()> callbackAction)
{
    if (value <= 0 || !mItemTemplate)
    {
        AddValue(value);
        if (callbackAction)
            GetScope().After(Engine::Seconds(COUNT_TIME), std::move(callbackAction));
        return;
    }

    // Built before any `Flight`, as it looks at `mTweensInProgress`, which each flight raises.
    const Tween landing = Landing(value);
    const int icons = std::min(value, MAX_ICONS);
    for (int index = 0; index < icons; ++index)
    {
        QQuickItem* icon = Engine::Instantiate(mItemTemplate, &ItemContainer());
        Engine::SetStagePosition(*icon, startPosition);
        Tween flight = Flight(icon, BurstHop(*icon, icons));
        // The first icon carries the whole amount, so 250 coins with ten icons are counted once,
        // not ten times.
        if (index == 0)
            flight = flight.Then(landing);
        if (index == 0 && callbackAction)
            flight = flight.OnComplete(callbackAction);
        flight.Play(GetScope());
    }
}

void CurrencyWidget::AddValue(int value, QQuickItem* item)
{
    if (!item)
    {
        mValue = Engine::SaturatedSum(mValue, value);
        TweenText(mShownValue, mValue - mValueInFlight, COUNT_TIME);
        return;
    }

    const Tween landing = Landing(value);
    Engine::MoveUnder(*item, ItemContainer());
    Flight(item, {0, -ITEM_RISE * item->scale() * item->height()}).Then(landing).Play(GetScope());
}

Engine::TweenHandle CurrencyWidget::TweenText(int startValue, int endValue, float duration)
{
    mCount.Kill();
    mCount = Tween::Count(startValue, endValue, duration, [this](int value) { RefreshText(value); }).Play(GetScope());
    return mCount;
}

void CurrencyWidget::RefreshText(int value)
{
    mShownValue = value;
    mValueText = TextFor(value);
    emit shownChanged();
}

QString CurrencyWidget::TextFor(int value) const
{
    return QString::number(value);
}

QQuickItem& CurrencyWidget::Target()
{
    return mTargetTransform ? *mTargetTransform : *this;
}

// The scene or the popup that the counter belongs to.
QQuickItem& CurrencyWidget::ItemContainer()
{
    const QQuickItem* stage = &Engine::Stage::Current().Root();
    const auto isLayer = [stage](const QQuickItem* item) { return !item || item->parentItem() == stage; };

    QQuickItem* root = &Target();
    // Stops two levels below the stage: in stage > layer > scene > panel, the panel's container is
    // the scene. An item without a parent ends the climb too.
    while (!isLayer(root->parentItem()))
        root = root->parentItem();
    return *root;
}

Tween CurrencyWidget::Flight(QQuickItem* icon, QPointF hop)
{
    // The widget owns the icon, so that none is left hanging in the air when the widget goes.
    icon->setParent(this);
    icon->setZ(OVER_EVERYTHING);
    ++mTweensInProgress;

    // Scales and the target's position are read now, while the chain is built. The icon thus
    // doubles and returns to its first size, and a target that moves later is not followed.
    return Tween::MoveBy(icon, hop, HOP_TIME)
        .With(Tween::Scale(icon, 2 * icon->scale(), HOP_TIME))
        .Then(Tween::FlyTo(icon, Engine::StagePosition(Target()), FLIGHT_TIME))
        .With(Tween::Scale(icon, icon->scale(), SHRINK_TIME))
        .OnComplete([this, icon = QPointer(icon)] {
            Engine::Destroy(icon);
            --mTweensInProgress;
        });
}

// Books `value` as being in flight, and gives what happens when it arrives. The count's end is found only then, since
// other rewards may have landed, or the value been set, in the meantime.
Tween CurrencyWidget::Landing(int value)
{
    mValue = Engine::SaturatedSum(mValue, value);
    mValueInFlight = Engine::SaturatedSum(mValueInFlight, value);

    // With 100 shown and rewards of 30 and 20 in flight, `mValue` is 150; when the 30 lands, 20
    // remain and the count goes to 130. The floor of 0 matters when `SetValue` has cleared the sum
    // while icons were still flying.
    const Tween count = Tween::Call([this, value] {
                            mValueInFlight = std::max(mValueInFlight - value, 0);
                            TweenText(mShownValue, mValue - mValueInFlight, LANDING_COUNT_TIME);
                            AudioController::PlaySound(mSound.toStdString());
                        }).Then(Tween::Wait(LANDING_COUNT_TIME));
    // Only a reward launched while nothing else flies punches the target, so overlapping bursts do
    // not stack the effect.
    return mTweensInProgress == 0 ? count.With(Tween::PunchScale(&Target(), PUNCH, PUNCH_TIME)) : count;
}

}

#include "moc_CurrencyWidget.cpp"
