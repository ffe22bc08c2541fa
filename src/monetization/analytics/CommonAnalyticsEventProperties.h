#pragma once

#include "engine/core/Time.h"
#include "monetization/analytics/contracts/AnalyticsEventProperties.h"

#include <optional>
#include <string>

namespace Corvana::Framework
{

/// What every event says about the player and the session. The hub keeps one of these current. The values that outlast
/// a run are loaded from the preferences when they are first read.
class CommonAnalyticsEventProperties : public AnalyticsEventProperties
{
public:
    const std::optional<std::string>& AppVersion() const { return _appVersion; }
    void SetAppVersion(std::string version) { _appVersion = std::move(version); }

    /// 0 in the first run of an installation. The first read counts this run.
    int SessionId() const;

    Engine::Seconds SessionTime() const { return _sessionTime; }
    void SetSessionTime(Engine::Seconds time) { _sessionTime = time; }

    Engine::Seconds TotalInAppTime() const;
    /// Ignored until the stored total has been read, so that it cannot be overwritten unseen.
    void SetTotalInAppTime(Engine::Seconds time);

    int MaxLevel() const;
    /// Only ever raises it.
    void SetMaxLevel(int level);

    /// Whole days since the installation.
    int Day() const { return _day; }
    void SetDay(int day) { _day = day; }
    void SetInstallDate(int installTimestamp);

private:
    std::optional<std::string> _appVersion;
    Engine::Seconds _sessionTime{};
    int _day = 0;
    mutable std::optional<int> _sessionId;
    mutable std::optional<Engine::Seconds> _totalInAppTime;
    mutable std::optional<int> _maxLevel;
};

using ICommonAnalyticsEventProperties = const CommonAnalyticsEventProperties;

class ICommonEventPropertiesTracker
{
public:
    virtual ~ICommonEventPropertiesTracker() = default;

    /// A module may keep the reference: the record outlives it.
    virtual void SetCommonEventProperties(ICommonAnalyticsEventProperties& properties) = 0;
};

}
