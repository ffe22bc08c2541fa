#pragma once

#include "engine/scene/Component.h"

#include <QColor>
#include <QList>

namespace App
{

/// The colours of the five columns, through which the levels' colours also cycle.
class BallColors : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QColor> colors MEMBER mColors REQUIRED)

public:
    static BallColors* Instance() { return sInstance; }

    QColor GetColor(int number) const;
    /// A level of 0 or less means the player's.
    QColor GetUserLevelColor(int level) const;

protected:
    void OnCreated() override { sInstance = this; }
    void OnDestroyed() override;

private:
    QColor ColorAt(int index) const;

    static inline BallColors* sInstance = nullptr;
    QList<QColor> mColors;
};

}
