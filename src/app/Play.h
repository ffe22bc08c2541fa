#pragma once

#include "app/Options.h"

namespace App
{

/// Runs the game in its window until it ends. Whatever can refuse the start throws before anything is written.
void Play(const Options& options, char* programName);

}
