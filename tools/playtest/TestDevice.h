#pragma once

#include <cstdint>

namespace Playtest
{

/// Installs an English-speaking device that is the same for the same seed. Its browser and its motor only write
/// "[Browser] <address>" and "[Haptics] <preset's number>" to the console.
void InstallTestDevice(std::uint64_t seed, bool offline);

}
