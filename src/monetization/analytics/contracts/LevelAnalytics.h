/*
 * Level records grow by inheritance: all have the number, name and line, finished ones add the
 * time, and failed ones also a reason. The tracker interface takes a different record type for
 * each outcome, in its read-only form.
 */
#pragma once

#include "engine/core/Time.h"
#include "monetization/analytics/contracts/AnalyticsEventProperties.h"

#include <optional>
#include <string>

namespace Corvana::Framework
{

struct LevelProgressAnalyticsProperties : AnalyticsEventProperties
{
    int LevelNumber = 0;
    /// Each tracker has its own default for a missing name or line.
    std::optional<std::string> LevelName;
    std::optional<std::string> LevelLine;
};

// Has no fields of its own, but keeps a start from being passed where a finished level is
// expected.
struct LevelStartedAnalyticsProperties : LevelProgressAnalyticsProperties
{
};

struct LevelFinishedAnalyticsProperties : LevelProgressAnalyticsProperties
{
    // Starts at zero. It belongs to finished levels alone, so a started record cannot carry a
    // time.
    Engine::Seconds LevelTime{};
};

struct LevelCompletedAnalyticsProperties : LevelFinishedAnalyticsProperties
{
};

struct LevelFailedAnalyticsProperties : LevelFinishedAnalyticsProperties
{
    std::string Reason;
};

using ILevelProgressAnalyticsProperties = const LevelProgressAnalyticsProperties;
using ILevelStartedAnalyticsProperties = const LevelStartedAnalyticsProperties;
using ILevelFinishedAnalyticsProperties = const LevelFinishedAnalyticsProperties;
using ILevelCompletedAnalyticsProperties = const LevelCompletedAnalyticsProperties;
using ILevelFailedAnalyticsProperties = const LevelFailedAnalyticsProperties;

// A module that implements this must handle all three calls, as none has a default body.
class ILevelProgressAnalyticsTracker
{
public:
    virtual ~ILevelProgressAnalyticsTracker() = default;

    virtual void TrackLevelStarted(ILevelStartedAnalyticsProperties& properties) = 0;
    virtual void TrackLevelCompleted(ILevelCompletedAnalyticsProperties& properties) = 0;
    virtual void TrackLevelFailed(ILevelFailedAnalyticsProperties& properties) = 0;
};

}
