/*
 * Takes a scene item one way from Waiting through Created to Ended and calls its hooks. LifeCycle
 * drives it, while itemChange follows Qt's changes of visibility and window. Each flag changes
 * before its hook runs, so a hook that sets off the same step again does not repeat it.
 */
#include "engine/scene/Component.h"

#include "engine/core/Errors.h"
#include "engine/scene/LifeCycle.h"

#include <utility>

namespace Engine
{

Component::Component(QQuickItem* parent) : QQuickItem(parent)
{
    LifeCycle::Add(*this);
}

Component::~Component() = default;

void Component::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        FollowVisibility();
    // A Repeater or a Loader deletes its items without asking, but first takes them out of the window.
    else if (change == ItemSceneChange && !data.window && _life == Life::Created)
        EndLife();
}

void Component::BeginLife()
{
    if (_life != Life::Waiting)
        return;
    _life = Life::Created;
    RunGuarded([this] { OnCreated(); });
    // Catches up on visibility, whose changes were ignored while waiting.
    FollowVisibility();
}

void Component::FollowVisibility()
{
    if (_life == Life::Created)
        SetEnabledState(isVisible());
}

void Component::SetEnabledState(bool enabled)
{
    if (std::exchange(_enabled, enabled) != enabled)
        RunGuarded([&] { enabled ? OnEnabled() : OnDisabled(); });
}

void Component::RunFirstIfDue()
{
    if (!std::exchange(_hasRun, true))
        RunGuarded([this] { OnFirstRun(); });
}

void Component::EndLife()
{
    // A component that was never created gets no hooks, but its scope is cleared all the same.
    if (std::exchange(_life, Life::Ended) == Life::Created)
    {
        SetEnabledState(false);
        RunGuarded([this] { OnDestroyed(); });
    }
    _scope.Clear();
}

}
