#pragma once

#include <map>
#include <string>

namespace Playtest
{

/// The saved counts that only ever grow, by their preference keys.
using Progress = std::map<std::string, int>;

Progress SavedProgress();

/// Throws `Failure` if a saved count is below what it was, or a balance below zero.
void ExpectNothingLostSince(const Progress& earlier);

}
