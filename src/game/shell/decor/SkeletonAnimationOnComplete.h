/*
 * Declares a component that is set up from QML, with an animation, a marker name and two lists of
 * items, and that acts on them whenever the animation completes.
 */
#pragma once

#include "engine/ui/TimelinePlayer.h"

namespace App
{

/// Shows and hides items each time a figure's animation ends, and can restart it from a marker.
class SkeletonAnimationOnComplete : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TimelinePlayer* skeletonAnimation MEMBER mSkeletonAnimation)
    Q_PROPERTY(QString startEventName MEMBER mStartEventName)
    Q_PROPERTY(bool resetAnimation MEMBER mResetAnimation)
    Q_PROPERTY(QQmlListProperty<QQuickItem> activateObjects READ ActivateObjects)
    Q_PROPERTY(QQmlListProperty<QQuickItem> deactivateObjects READ DeactivateObjects)

public:
    using Component::Component;

protected:
    void OnFirstRun() override;

private:
    // The property points at the list member itself, so what QML appends lands directly in the
    // list that OnComplete walks.
    QQmlListProperty<QQuickItem> ActivateObjects() { return {this, &mActivateObjects}; }
    QQmlListProperty<QQuickItem> DeactivateObjects() { return {this, &mDeactivateObjects}; }
    void OnComplete(const std::string& timeline);

    Engine::TimelinePlayer* mSkeletonAnimation = nullptr;
    QString mStartEventName;
    bool mResetAnimation = false;
    QList<QQuickItem*> mActivateObjects;
    QList<QQuickItem*> mDeactivateObjects;
    // Stays 0 when the timeline lacks the marker, so a restart then plays from 0.
    double mStartTime = 0;
};

}
