#pragma once

#include "engine/core/Scope.h"

#include <QQuickItem>

namespace Engine
{

/// An item of a scene with a life cycle. It is created once its QML is complete and it is in the window, whether it
/// is visible or not. It is enabled while it and all its ancestors are visible. Its first run comes just before the
/// first frame in which it is enabled. An exception from any step goes to the console, and the game goes on.
class Component : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneComponent)

public:
    explicit Component(QQuickItem* parent = nullptr);
    ~Component() override;

    /// Owns the component's tasks, tweens and subscriptions. They outlast hiding, and end with the component.
    Scope& GetScope() { return _scope; }

    /// False from the moment its destruction begins.
    bool IsAlive() const { return _life != Life::Ended; }

protected:
    /// Of the components that appear together, the lower priority is created first; equals in declaration order.
    virtual int CreationPriority() const { return 0; }

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstRun() {}
    /// This and the next two reach enabled components only.
    virtual void OnFrame() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class LifeCycle;

    enum class Life
    {
        Waiting,
        Created,
        Ended,
    };

    void BeginLife();
    void FollowVisibility();
    void SetEnabledState(bool enabled);
    void RunFirstIfDue();
    void EndLife();

    Scope _scope;
    Life _life = Life::Waiting;
    bool _enabled = false;
    bool _hasRun = false;
};

}
