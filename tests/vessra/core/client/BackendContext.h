/*
 * Gives the client tests a fresh set of services, points the analytics at a recording hub and
 * builds configurations to run with. A fixture derives from it, passes a services factory if it
 * needs its own, and hands the results of `Configure` and `Tracker` to the code under test. What
 * that code tracks ends up in `hub`, where a test can read it.
 */
#pragma once

#include "support/InstalledServices.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/config/VessraPrefs.h"
#include "vessra/core/services/DefaultVessraServicesFactory.h"
#include "vessra/core/services/IVessraCommunicatorAnalyticsTracker.h"
#include "vessra/core/services/VessraAnalyticsTracker.h"
#include "vessra/core/services/VessraServices.h"

#include <gtest/gtest.h>

namespace Testing
{

/// The backend client's default services, with an analytics hub that remembers what it is told, for one case.
class BackendContext : public testing::Test
{
protected:
    using Services = Corvana::Vessra::VessraServices;
    using Factory = Corvana::Vessra::DefaultVessraServicesFactory;

    struct Hub : Corvana::Vessra::IVessraCommunicatorAnalyticsTracker
    {
        bool IsInitialized() const override { return true; }
        void SetUserId(const std::string&) override {}
        void SetUserProperty(const std::string&, const std::string&) override {}
        bool CheckErrorCodeTracking(const std::string&, const std::string&) override { return true; }
        // The event's name is dropped, so a test has to recognise an event by its properties.
        void TrackEvent(const std::string&, const Engine::Json& properties) override { events.push_back(properties); }
        void TrackError(const std::string& name, const std::exception_ptr&, const Engine::Json& properties) override
        {
            errors.push_back(name + " " + properties.dump());
        }

        std::vector<Engine::Json> events;
        std::vector<std::string> errors;
    };

    static constexpr const char* SPARE_HTTP_ADDRESS = "https://spare.invalid/";

    explicit BackendContext(std::shared_ptr<Factory> factory = std::make_shared<Factory>())
        : services(std::move(factory))
    {
        Services::Analytics().SetTracker(&hub);
    }

    // Runs before the members are destroyed, so the analytics let go of `hub` while it still
    // exists.
    ~BackendContext() override { Services::Analytics().SetTracker(nullptr); }

    static Corvana::Vessra::VessraAnalyticsTracker& Tracker() { return Services::Analytics().GetTracker(0); }

    /// A configuration with an address for each transport, and a spare after `httpAddress`.
    static std::shared_ptr<Corvana::Vessra::VessraConfig> Configure(const std::string& httpAddress)
    {
        // Removes the stored address index first, so that a configuration that moved on to the
        // spare cannot make the next one start there.
        Services::SharedPrefs().DeleteKey(Corvana::Vessra::VessraPrefs::GetHttpUrlIndex(0));
        auto config = std::make_shared<Corvana::Vessra::VessraConfig>(0);
        config->Initialize(
            {"bingo", "k3y"},
            {{"vessraUdpHost", "udp.invalid"}, {"vessraUdpPort", 1}, {"vessraWssUrl", "wss://ws.invalid"}});
        config->ServerHttpUrls() = {httpAddress, SPARE_HTTP_ADDRESS};
        return config;
    }

    const InstalledServices services;
    Hub hub;
};

}
