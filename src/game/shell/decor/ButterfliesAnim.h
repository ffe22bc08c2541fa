#pragma once

#include "engine/scene/Component.h"

#include <QPointer>
#include <QQmlListProperty>

#include <vector>

namespace App
{

/// Lets butterflies wander around the places where the scene put them, flapping and gliding by turns. Draw them with
/// their heads up.
class ButterfliesAnim : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> butterflies READ Butterflies)
    // Each of these is a range, from its x to its y.
    Q_PROPERTY(QPointF scaleMultiplierMinMax MEMBER _scaleMultiplierMinMax)
    Q_PROPERTY(QPointF swingXMinMax MEMBER _swingXMinMax)
    Q_PROPERTY(QPointF swingYMinMax MEMBER _swingYMinMax)
    Q_PROPERTY(QPointF flyTimeMinMax MEMBER _flyTimeMinMax)
    Q_PROPERTY(QPointF flySpeedMinMax MEMBER _flySpeedMinMax)

public:
    using Component::Component;

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    class Wings;

    struct ButterflyData
    {
        QPointer<QQuickItem> transform;
        /// Squeezes the item sideways. The item owns it.
        Wings* wings = nullptr;
        QPointF startPosition;
        double timeScale = 1;
        double phase = 0;
        double swingX = 0;
        double swingY = 0;
        bool gliding = false;
        /// The game time from which the way of flying may change.
        double flyTime = 0;
    };

    QQmlListProperty<QQuickItem> Butterflies() { return {this, &mButterflies}; }
    static void Move(const ButterflyData& butterfly, double now);
    void Flap(ButterflyData& butterfly, double now) const;

    QList<QQuickItem*> mButterflies;
    QPointF _scaleMultiplierMinMax{0.7, 0.95};
    QPointF _swingXMinMax{90, 180};
    QPointF _swingYMinMax{60, 110};
    QPointF _flyTimeMinMax{0.5, 2};
    QPointF _flySpeedMinMax{0.5, 1};
    std::vector<ButterflyData> butterflyData;
};

}
