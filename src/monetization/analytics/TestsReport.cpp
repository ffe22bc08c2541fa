/*
 * Gathers the current experiment values and compares them with those stored at the last report.
 * The constructor does the whole comparison, and storage stays as it was until `MarkReported` is
 * called.
 */
#include "monetization/analytics/TestsReport.h"

#include "framework/config/Config.h"
#include "framework/util/SharedPrefs.h"
#include "monetization/analytics/abtesting/ABTesting.h"

namespace Corvana::Framework
{

namespace
{
constexpr auto REPORTED_KEY = "Analytics.ABTests";
}

TestValues ConfiguredTests(const Config& config)
{
    TestValues tests;
    for (const std::string& key : config.GetKeysByPrefix("test_"))
        tests[key] = config.GetConfigValue<std::string>(key, "");
    return tests;
}

TestsReport::TestsReport(const Config& config)
{
    TestValues current = ConfiguredTests(config);
    // Read before the A/B tests are merged in, so the name comes from the configuration alone. An
    // A/B test then replaces a configured value with the same key.
    if (const std::string* name = current.Find("test_name"))
        _testName = *name;
    for (const ABTest& test : ABTesting::Tests())
        current[test.Name()] = test.Value();

    // Stored text that is malformed or not an object is ignored, which makes each current value
    // count as changed.
    if (auto stored = Engine::ParseJson(SharedPrefs::GetString(REPORTED_KEY, "")); stored && stored->is_object())
        _values = std::move(*stored);
    for (const auto& [key, value] : current)
    {
        // Stores the new value and compares the old one in a single step. A key not seen before
        // holds null, which differs from any text. Keys that are no longer current stay in
        // `_values`, so a test that returns with its old value is not news.
        if (std::exchange(_values[key], value) != value)
            _changed[key] = value;
        _text += "\n  " + key + " = " + value;
    }
}

void TestsReport::MarkReported() const
{
    SharedPrefs::SetString(REPORTED_KEY, Engine::ToJsonText(_values));
}

}
