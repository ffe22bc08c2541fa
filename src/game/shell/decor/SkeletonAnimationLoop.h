#pragma once

#include "engine/ui/TimelinePlayer.h"

namespace App
{

/// Lets a figure's animation play its beginning once and then repeat from a marker.
class SkeletonAnimationLoop : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TimelinePlayer* skeletonAnimation MEMBER mSkeletonAnimation)
    Q_PROPERTY(QString loopStartEventName MEMBER LoopStartEventName)

public:
    using Component::Component;

    /// Looks for the marker in a timeline, by default the one that plays by itself. The caller starts the timeline;
    /// without the marker, it plays once.
    void Init(const QString& animationName = {});

    QString LoopStartEventName;

protected:
    void OnFirstRun() override;

private:
    void OnComplete(const std::string& timeline);

    Engine::TimelinePlayer* mSkeletonAnimation = nullptr;
    std::optional<double> mLoopStartTime;
    bool mInitialized = false;
};

}
