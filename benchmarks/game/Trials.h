#pragma once

#include "Figures.h"
#include "app/Options.h"

namespace Bench
{

/// What a trial is told. Each runs in a process of its own, since a process runs one game.
struct Conditions : App::Options
{
    Clock::time_point Launched;
    int Rounds = 20;
    bool Verbose = false;
    char* ProgramName = nullptr;
};

// In a window, on the real clock.
void MeasureBareWindow(const Conditions& conditions);
void MeasureOfflineStart(const Conditions& conditions);
void MeasureStartAndIdling(const Conditions& conditions);

// Played by script, on the stepped clock.
/// Leaves a player in the data folder to whom all features are open.
void PreparePlayer(const Conditions& conditions);
void MeasureFrames(const Conditions& conditions);
void MeasureGrowth(const Conditions& conditions);

}
