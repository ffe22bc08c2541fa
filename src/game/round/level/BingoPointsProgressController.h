#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace App
{

/// The bar of the bingo points that the player has won within a level.
class BingoPointsProgressController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether a value has been shown yet. What decorates the bar waits for this.
    Q_PROPERTY(bool hasValue MEMBER mHasValue NOTIFY changed)
    Q_PROPERTY(int level MEMBER mLevel NOTIFY changed)
    Q_PROPERTY(float fraction READ Fraction NOTIFY changed)
    Q_PROPERTY(QString text MEMBER mText NOTIFY changed)

public:
    /// Moves the bar to `bingoPoints` within `userLevel`, and calls back on arrival. A level of 0 means the player's
    /// level and points. Nothing happens, and nothing is called, until the level tables are loaded.
    void SetValue(int userLevel, int bingoPoints, float duration, std::function<void()> callback = {});
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void OnBingoPointsAwarded() { Refresh(); }

    float Fraction() const;

signals:
    void changed();

protected:
    void OnEnabled() override { Refresh(); }

private:
    void ShowPoints(float points);
    void ShowText(int points);

    bool mHasValue = false;
    int mLevel = 1;
    int mStart = 0;
    int mEnd = 1;
    float mPoints = 0;
    QString mText;
    Engine::Scope mMotion;
};

}
