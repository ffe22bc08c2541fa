#pragma once

#include "engine/core/Event.h"

namespace Corvana::Framework
{

/// The engine's events as services hear them. The container serves itself under this type.
class IContainerLifeCycle
{
public:
    virtual ~IContainerLifeCycle() = default;

    Engine::Event<> OnContainerUpdate;
    /// The scene events carry the scene's build index.
    Engine::Event<int> OnContainerSceneLoaded;
    Engine::Event<int> OnContainerSceneUnloaded;
    Engine::Event<bool> OnContainerApplicationFocus;
    Engine::Event<bool> OnContainerApplicationPause;
};

}
