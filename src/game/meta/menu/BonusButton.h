#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// The menu's way to the day's gift, which is either the fortune wheel or the daily chests. It shows while something of
/// the gift is left, and calls for attention once a video is ready to pay for more.
class BonusButton : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wheel MEMBER mWheel NOTIFY changed)
    Q_PROPERTY(bool offered MEMBER mOffered NOTIFY changed)
    Q_PROPERTY(bool animated MEMBER mAnimated NOTIFY changed)
    Q_PROPERTY(bool notifierShown MEMBER mNotifierShown NOTIFY changed)

public:
    using Component::Component;

    void Refresh();

signals:
    void changed();

private:
    Engine::Task<> WatchForVideo();

    bool mWheel = false;
    bool mOffered = false;
    bool mAnimated = false;
    bool mNotifierShown = false;
    Engine::Scope mWatcher;
};

}
