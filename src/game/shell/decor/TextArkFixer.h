#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// Works out how far to bend a text along an arc: the wider it is, the more, up to a limit.
class TextArkFixer : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text MEMBER mText REQUIRED)
    /// In degrees; 0 until the text has had time to settle.
    Q_PROPERTY(double arcAngle MEMBER mArcAngle NOTIFY arcAngleChanged)

public:
    using Component::Component;

signals:
    void arcAngleChanged();

protected:
    void OnFirstRun() override;

private:
    void FitArc();

    QQuickItem* mText = nullptr;
    double mArcAngle = 0;
};

}
