#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

class QQuickItem;

namespace Engine
{

/// A scene on its way in. It is compiled in one frame and replaces the active scene in the next, unless it is held.
class SceneLoad
{
public:
    /// Where `Progress` stays while the scene is ready but not yet active.
    static constexpr float HELD_PROGRESS = 0.9f;

    float Progress() const { return _progress; }
    bool IsDone() const { return _progress >= 1; }

    void HoldActivation() { _held = true; }
    void AllowActivation() { _held = false; }

private:
    friend class Scenes;

    int _index = 0;
    float _progress = 0;
    bool _held = false;
};

/// The application's scenes, known by their index. One is active at a time.
class Scenes
{
public:
    static constexpr int NONE = -1;

    /// Names the template of each scene.
    static void SetList(std::vector<std::string> names);

    /// Replaces the active scene now. Not for a component of that scene to call.
    static void Load(int index);
    static std::shared_ptr<SceneLoad> LoadAsync(int index);
    static int ActiveIndex();

    /// Lets an item outlive its scene. From now on it is drawn over scenes and popups.
    static void KeepAcrossScenes(QQuickItem* item);

    /// A change raises these in this order, the last two after the new scene's components have been created.
    static inline Event<int> OnSceneUnloaded;
    static inline Event<int /*previous*/, int /*next*/> OnActiveSceneChanged;
    static inline Event<int> OnSceneLoaded;

private:
    friend class Stage;

    static void ContinueLoading();
    static void Unload();
    /// The active scene and the one on its way in belong to the stage, and go with it, so that the next stage starts
    /// with none.
    static void Forget();
};

}
