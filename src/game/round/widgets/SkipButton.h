#pragma once

#include "engine/ui/View.h"

namespace App
{

/// The button that ends a finished round, with the countdown after which the round ends by itself.
class SkipButton : public Engine::View
{
    Q_OBJECT
    QML_ELEMENT
    /// It glows when there is nothing else left to choose.
    Q_PROPERTY(bool glowing MEMBER mGlowing NOTIFY changed)
    Q_PROPERTY(int seconds MEMBER mSeconds NOTIFY changed)
    Q_PROPERTY(double fraction MEMBER mFraction NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER mInteractable NOTIFY changed)

public:
    using View::View;

    void Offer(bool glowing);
    /// Keeps the button in place, out of use: the finished round's last look.
    void Retire();
    void SetTimeLeft(float left, float total);

signals:
    void changed();

private:
    bool mGlowing = false;
    int mSeconds = 0;
    double mFraction = 1;
    bool mInteractable = true;
};

}
