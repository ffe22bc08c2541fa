#pragma once

#include <vector>

class QQuickItem;

namespace Engine
{

class Component;

/// Takes all components through their steps. The stage drives it; scene code uses the functions of Objects.h.
class LifeCycle
{
public:
    static void Add(Component& component);
    /// Every component whose destruction has not begun: the created ones in order of creation, then the others.
    static std::vector<Component*> Alive();

    /// Creates the components that have become ready, by priority.
    static void CreateWaiting();
    static void RunFrame();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);

    static void Doom(QQuickItem& item);
    static void DestroyDoomed();
    /// Disables and destroys, now, the components at and under `item`. The objects themselves stay.
    static void EndLives(QQuickItem& item);
    /// The same for all, the newest first, so that what was made at start-up serves the others to the last.
    static void EndAllLives();

private:
    template <class Step>
    static void ForEachEnabled(Step step);
};

}
