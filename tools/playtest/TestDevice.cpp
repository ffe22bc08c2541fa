/*
 * Supplies the device services that a session plays against: a browser and haptics that only write
 * to the console, and a network whose state is a fixed answer chosen at installation.
 */
#include "playtest/TestDevice.h"

#include "app/Desktop.h"
#include "engine/core/Console.h"
#include "engine/core/platform/Platform.h"
#include "engine/ui/PackagedTranslations.h"

#include <fmt/format.h>

namespace Playtest
{
namespace
{

using namespace Engine;

class LoggingBrowser final : public IBrowser
{
public:
    void OpenUrl(const std::string& address) override { Console::Info("[Browser] " + address); }
};

class LoggingHaptics final : public IHaptics
{
public:
    // The preset appears as its number, so changing the enum's values changes the lines that a
    // script may look for.
    void Play(HapticPreset preset) override { Console::Info(fmt::format("[Haptics] {}", static_cast<int>(preset))); }
};

class Connected final : public IReachability
{
public:
    // The answer does not depend on the machine's own network.
    ReachabilityStatus Status() const override { return ReachabilityStatus::NetVerified; }
};

class Disconnected final : public IReachability
{
public:
    ReachabilityStatus Status() const override { return ReachabilityStatus::Offline; }
};

}

void InstallTestDevice(std::uint64_t seed, bool offline)
{
    // The identifier follows from the seed alone, `playtest-1` for seed 1, so another seed gives
    // another device.
    Platform::Install(
        DeviceFacts{.ApplicationVersion = App::Version(), .UniqueIdentifier = fmt::format("playtest-{}", seed)});
    Platform::Install(std::make_shared<LoggingBrowser>());
    Platform::Install(std::make_shared<LoggingHaptics>());
    Platform::Install(std::make_shared<PackagedTranslations>(QLocale::English));
    // Both ways, for a run before in the process may have installed the other.
    if (offline)
        Platform::Install(std::make_shared<Disconnected>());
    else
        Platform::Install(std::make_shared<Connected>());
}

}
