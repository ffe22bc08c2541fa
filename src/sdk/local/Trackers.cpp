#include "sdk/local/Trackers.h"

#include "sdk/Installed.h"

namespace Sdk::Local
{

namespace
{
template <class Interface, class StandIn>
std::shared_ptr<StandIn> InstallTracker(const std::shared_ptr<Journal>& journal)
{
    auto standIn = std::make_shared<StandIn>(journal);
    Install<Interface>(standIn);
    return standIn;
}
}

Trackers InstallTrackers(const std::filesystem::path& folder)
{
    const auto journal = std::make_shared<Journal>(folder / "analytics-journal.jsonl");
    return {journal,
            InstallTracker<IAttribution, Attribution>(journal),
            InstallTracker<IProductAnalytics, ProductAnalytics>(journal),
            InstallTracker<IGameAnalytics, GameAnalytics>(journal),
            InstallTracker<IAppAnalytics, AppAnalytics>(journal),
            InstallTracker<ISocialAppEvents, SocialAppEvents>(journal),
            InstallTracker<IPerformanceTelemetry, PerformanceTelemetry>(journal)};
}

void UninstallTrackers()
{
    Install<IAttribution>(nullptr);
    Install<IProductAnalytics>(nullptr);
    Install<IGameAnalytics>(nullptr);
    Install<IAppAnalytics>(nullptr);
    Install<ISocialAppEvents>(nullptr);
    Install<IPerformanceTelemetry>(nullptr);
}

}
