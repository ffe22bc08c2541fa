#pragma once

#include "sdk/local/AdMediation.h"
#include "sdk/local/AdvertisingIdClient.h"
#include "sdk/local/ConsentForm.h"
#include "sdk/local/NotificationScheduler.h"
#include "sdk/local/Push.h"
#include "sdk/local/ReviewManager.h"
#include "sdk/local/SocialNetwork.h"
#include "sdk/local/Store.h"

#include <filesystem>

namespace Sdk::Local
{

/// The stand-ins for the platform's services, together. Their screens, and tests that script them, find them here.
class StandIns
{
public:
    /// Installs a new set in place of any earlier one. It remembers its state in `folder`; with none, in memory only.
    static StandIns& Install(const std::filesystem::path& folder = {});

    /// Takes the set out again, with each of its interfaces.
    static void Uninstall();

    /// The set that was installed last. Throws when there is none.
    static StandIns& Current();

    Local::AdMediation Ads;
    Local::ConsentForm Consent;
    Local::Store Store;
    Local::SocialNetwork Social;
    Local::NotificationScheduler Notifications;
    Local::Push Push;
    Local::ReviewManager Review;
    Local::AdvertisingIdClient AdvertisingId;

    static constexpr const char* NAME = "the local stand-ins";

private:
    explicit StandIns(const std::filesystem::path& folder);
};

}
