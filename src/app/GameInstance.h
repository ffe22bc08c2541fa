#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Stage.h"

#include <memory>

namespace App
{

/// The running game, from its start scene to an orderly end. It needs the Qt application, the data folder and the
/// platform's services, and somebody to step it. A process runs one at a time; another may follow once it has ended.
class GameInstance
{
public:
    GameInstance(QSize windowSize, QQuickRenderControl* renderControl = nullptr);
    ~GameInstance();

    Engine::Stage& GetStage() { return *_stage; }

    /// Runs a frame or, in the background, lets the time pass without one.
    void Step(Engine::Seconds length);
    /// Going to the background saves, since the process may not come back from there.
    void SetInBackground(bool inBackground);

private:
    std::unique_ptr<Engine::Stage> _stage;
    bool _inBackground = false;
};

}
