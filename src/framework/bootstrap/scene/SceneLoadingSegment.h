#pragma once

#include "engine/scene/Scenes.h"
#include "framework/bootstrap/LoadingSegment.h"

#include <memory>

namespace Corvana::Framework
{

/// Loads the main scene, and holds it back until the bootstrap lets it in.
class SceneLoadingSegment : public LoadingSegment
{
public:
    /// For a step that is ready.
    void ActivateScene();

protected:
    Engine::Task<> Init() override;

private:
    std::shared_ptr<Engine::SceneLoad> _loadingOperation;
};

}
