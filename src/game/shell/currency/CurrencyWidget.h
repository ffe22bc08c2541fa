#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Tween.h"

#include <QQmlComponent>

#include <functional>

namespace App
{

/// A number that counts to its new value, with icons that fly into it when a reward is won. It only shows: whoever
/// gives the reward also credits it. `CurrencyWidgetUi` is the usual pill; for other looks, bind a text to `valueText`.
class CurrencyWidget : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString valueText READ ValueText NOTIFY shownChanged)
    Q_PROPERTY(int shownValue READ ShownValue NOTIFY shownChanged)
    /// One flying icon. Without it, only the number counts.
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER mItemTemplate)
    /// Where the icons land; the widget itself when left out.
    Q_PROPERTY(QQuickItem* targetTransform MEMBER mTargetTransform)
    /// The effect that is played as they land.
    Q_PROPERTY(QString sound MEMBER mSound)

public:
    using Component::Component;

    /// The value that it shows or is on its way to.
    int Value() const { return mValue; }
    int ShownValue() const { return mShownValue; }
    const QString& ValueText() const { return mValueText; }
    int TweensInProgress() const { return mTweensInProgress; }

    void SetValueInstantly(int value) { SetValue(value, true); }
    virtual void SetValue(int value, bool instantly);
    /// A rise flies in from `startPosition`; a fall only counts.
    void SetValue(int value, QPointF startPosition);

    /// Flies up to ten icons from a stage position. They land after 1 s; the callback follows once the number has
    /// counted, unless the widget is gone by then.
    void AddValue(int value, QPointF startPosition, std::function<void()> callbackAction = {});
    /// Flies `item` itself into the counter, which destroys it. Without one, only the number counts.
    void AddValue(int value, QQuickItem* item = nullptr);

    /// Takes the place of any count that is under way.
    Engine::TweenHandle TweenText(int startValue, int endValue, float duration);
    void RefreshText(int value);

signals:
    void shownChanged();

protected:
    virtual QString TextFor(int value) const;

private:
    QQuickItem& Target();
    QQuickItem& ItemContainer();
    Engine::Tween Flight(QQuickItem* icon, QPointF hop);
    Engine::Tween Landing(int value);

    QQmlComponent* mItemTemplate = nullptr;
    QQuickItem* mTargetTransform = nullptr;
    QString mSound = "Collect";
    QString mValueText = "0";
    int mValue = 0;
    int mShownValue = 0;
    /// The part of `mValue` that has not landed yet.
    int mValueInFlight = 0;
    int mTweensInProgress = 0;
    Engine::TweenHandle mCount;
};

}
