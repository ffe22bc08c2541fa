#pragma once

#include "engine/core/Json.h"
#include "monetization/analytics/contracts/AnalyticsTrackers.h"

#include <optional>
#include <string>

namespace Corvana::Framework
{

class Config;

/// The configuration's values whose keys begin with "test_", as text.
TestValues ConfiguredTests(const Config& config);

/// The experiments that the player is in, from the configuration and from the A/B tests, set against what was last
/// reported on this device.
class TestsReport
{
public:
    explicit TestsReport(const Config& config);

    const std::optional<std::string>& TestName() const { return _testName; }

    /// The values that are new or differ from the last report.
    const TestValues& Changed() const { return _changed; }

    /// Every value, for the log.
    const std::string& Text() const { return _text; }

    /// Keeps the changed values from being reported again.
    void MarkReported() const;

private:
    std::optional<std::string> _testName;
    Engine::Json _values = Engine::Json::object();
    TestValues _changed;
    std::string _text = "---- AB TESTS ----";
};

}
