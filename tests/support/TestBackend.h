#pragma once

#include "backend/LocalBackend.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkClock.h"
#include "support/Environment.h"
#include "support/Stepping.h"
#include "support/TempFolder.h"
#include "vessra/core/config/VessraConfig.h"

#include <array>
#include <functional>
#include <memory>
#include <ostream>

namespace Backend
{

inline void PrintTo(Wire wire, std::ostream* out)
{
    *out << std::array{"Kcp", "WebSocket", "Https"}.at(static_cast<std::size_t>(wire));
}

}

namespace Testing
{

/// For `INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(EVERY_WIRE), testing::PrintToStringParamName())`.
inline constexpr std::array EVERY_WIRE = {Backend::Wire::Kcp, Backend::Wire::WebSocket, Backend::Wire::Https};

/// A running backend with no accounts yet, on the game's date. The build settings of this process point at it while it
/// lives, so a client with the default configuration finds it on every wire.
class TestBackend : private TempFolder, public Backend::LocalBackend
{
public:
    explicit TestBackend(Backend::Options options = {}) : LocalBackend(Completed(std::move(options), Path())) {}

    const std::filesystem::path& DataFolder() const { return Path(); }
    Corvana::Vessra::VessraProjectInfo Project() const { return {"bingo", ClientKey()}; }

    /// A client's configuration with all three wires, or with only the given one. Needs `VessraServices`.
    std::shared_ptr<Corvana::Vessra::VessraConfig> MakeConfig(std::optional<Backend::Wire> wire = std::nullopt) const
    {
        auto config = std::make_shared<Corvana::Vessra::VessraConfig>(0);
        config->Initialize(Project(), wire ? ConfigFor(*wire) : Engine::Json());
        return config;
    }

private:
    static Backend::Options Completed(Backend::Options options, const std::filesystem::path& folder)
    {
        options.dataFolder = folder;
        options.unixSeconds = Engine::Time::UnixSeconds;
        return options;
    }

    const ScopedSettings _settings{ClientSettings()};
};

/// Waits for the backend with the game's clocks standing still, so that none of the game's time-outs can strike.
inline bool AwaitBackend(const std::function<bool()>& condition)
{
    return StepUntil(condition, Engine::Seconds::zero());
}

/// The same while the connections' clock races, to reach their time-outs. Any connection may time out meanwhile.
inline bool SkipNetworkTimeUntil(const std::function<bool()>& condition)
{
    return AwaitBackend([&] {
        if (condition())
            return true;
        Engine::NetworkClock::Skip(std::chrono::milliseconds(100));
        return false;
    });
}

}
