#pragma once

#include "Figures.h"
#include "Screen.h"
#include "engine/core/Scope.h"

#include <optional>
#include <string>
#include <vector>

namespace Bench
{

struct Frame
{
    Milliseconds Wall{};
    Milliseconds Cpu{};
    /// The part of `Cpu` that went into drawing.
    Milliseconds Drawing{};
    bool CallsBalls = false;
    /// What was open, for whoever looks into a slow frame.
    std::string Where;
};

/// Draws every frame of the stage, and times it from the touch that leads to it, if any, to its last pixel. The time
/// that the scripted player spends looking around is left out.
class FrameMeter : public QObject
{
public:
    explicit FrameMeter(Screen& screen);

    /// The frames since the last call.
    std::vector<Frame> Take();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void BeginEachFrame();
    void Begin();
    void End();

    Screen& _screen;
    std::optional<Clock::time_point> _began;
    Milliseconds _cpuAtBeginning{};
    std::vector<Frame> _frames;
    Engine::Scope _scope;
};

}
