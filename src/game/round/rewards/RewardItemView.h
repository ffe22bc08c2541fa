#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Tween.h"

namespace App
{

/// One reward of a popup, with its amount.
class RewardItemView : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ Text NOTIFY valueChanged)

public:
    using Component::Component;

    QString Text() const { return QString::number(mShown); }

    void SetValue(int amount);
    /// Counts from what it shows now.
    void TweenValue(int amount, float seconds);

signals:
    void valueChanged();

private:
    void ShowAmount(int amount);

    int mShown = 0;
    Engine::TweenHandle mCount;
};

}
