/*
 * Drives all components through their lives, frame by frame. A component waits from Add until it
 * is complete and in a window, then moves to `created`, where RunFrame and the notifications reach
 * it while enabled. Destruction is put off: Doom only notes an item, and DestroyDoomed ends the
 * lives in it before deleting it. The lists hold QPointers, which turn null when Qt deletes an
 * item by itself.
 */
#include "engine/scene/LifeCycle.h"

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Objects.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{

using Components = std::vector<QPointer<Component>>;

Components waiting;
Components created;
std::vector<QPointer<QQuickItem>> doomed;

bool IsGone(const QPointer<Component>& component)
{
    return !component || !component->IsAlive();
}

}

template <class Step>
void LifeCycle::ForEachEnabled(Step step)
{
    // By index, since a step may create components; those wait for the next round.
    for (std::size_t i = 0, count = created.size(); i < count; ++i)
    {
        if (Component* component = created[i]; component && component->_enabled)
            RunGuarded([&] { step(*component); });
    }
}

void LifeCycle::Add(Component& component)
{
    waiting.emplace_back(&component);
}

std::vector<Component*> LifeCycle::Alive()
{
    std::vector<Component*> alive;
    for (const auto& component : created)
    {
        if (!IsGone(component))
            alive.push_back(component);
    }
    for (const auto& component : waiting)
    {
        if (!IsGone(component) && component->window())
            alive.push_back(component);
    }
    return alive;
}

void LifeCycle::CreateWaiting()
{
    std::erase_if(waiting, IsGone);
    // Those not ready yet move to the front and stay; `ready` is the rest, still in the order they
    // were added.
    const auto ready = std::ranges::stable_partition(
        waiting, [](const auto& component) { return !component->isComponentComplete() || !component->window(); });
    // Copied out before any hook runs, since a hook may create components and so change `waiting`.
    Components batch(ready.begin(), ready.end());
    waiting.erase(ready.begin(), ready.end());

    std::ranges::stable_sort(batch, {}, [](const auto& component) { return component->CreationPriority(); });
    created.insert(created.end(), batch.begin(), batch.end());
    for (const auto& component : batch)
    {
        // The hook of an earlier component may have deleted this one.
        if (component)
            component->BeginLife();
    }
}

void LifeCycle::RunFrame()
{
    CreateWaiting();
    std::erase_if(created, IsGone);
    ForEachEnabled([](Component& component) { component.RunFirstIfDue(); });
    ForEachEnabled([](Component& component) {
        // A component enabled by another's first run, after its own turn had passed, has not had
        // its first run yet and waits for the next frame.
        if (component._hasRun)
            component.OnFrame();
    });
}

void LifeCycle::NotifyPause(bool paused)
{
    ForEachEnabled([paused](Component& component) { component.OnApplicationPause(paused); });
}

void LifeCycle::NotifyFocus(bool focused)
{
    ForEachEnabled([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void LifeCycle::Doom(QQuickItem& item)
{
    doomed.emplace_back(&item);
}

void LifeCycle::DestroyDoomed()
{
    // Hooks may doom further items. These land in the emptied list and are taken in the next
    // round.
    while (!doomed.empty())
    {
        for (const auto& item : std::exchange(doomed, {}))
        {
            if (item)
                EndLives(*item);
            delete item.data();
        }
    }
}

void LifeCycle::EndLives(QQuickItem& item)
{
    const auto found = ComponentsIn<Component>(item);
    // Held as QPointers, since ending one component may delete another.
    for (const auto& component : Components(found.begin(), found.end()))
    {
        if (component)
            component->EndLife();
    }
}

void LifeCycle::EndAllLives()
{
    while (!created.empty())
    {
        // The last created ends first. It leaves the list before its hooks run, so the loop always
        // moves on.
        const QPointer<Component> component = created.back();
        created.pop_back();
        if (component)
            component->EndLife();
    }
}

}
