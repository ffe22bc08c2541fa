#pragma once

#include "sdk/local/AppAnalytics.h"
#include "sdk/local/Attribution.h"
#include "sdk/local/GameAnalytics.h"
#include "sdk/local/Journal.h"
#include "sdk/local/PerformanceTelemetry.h"
#include "sdk/local/ProductAnalytics.h"
#include "sdk/local/SocialAppEvents.h"

#include <filesystem>
#include <memory>

namespace Sdk::Local
{

/// The stand-ins that write to the journal, for a test to script and read.
struct Trackers
{
    std::shared_ptr<Local::Journal> Journal;
    std::shared_ptr<Local::Attribution> Attribution;
    std::shared_ptr<Local::ProductAnalytics> ProductAnalytics;
    std::shared_ptr<Local::GameAnalytics> GameAnalytics;
    std::shared_ptr<Local::AppAnalytics> AppAnalytics;
    std::shared_ptr<Local::SocialAppEvents> SocialAppEvents;
    std::shared_ptr<Local::PerformanceTelemetry> PerformanceTelemetry;
};

/// Installs all of them, with their journal "analytics-journal.jsonl" in `folder`.
Trackers InstallTrackers(const std::filesystem::path& folder);

/// Takes them out again.
void UninstallTrackers();

}
