#pragma once

#include "engine/core/Json.h"
#include "monetization/analytics/abtesting/ABTest.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Corvana::Framework
{

/// The A/B tests of this run. The configuration offers several values for a key and each device picks one by weighted
/// chance, seeded by its identifier, so it picks the same one at every launch. Main thread only.
class ABTesting
{
public:
    /// In the order they were added.
    static const std::vector<ABTest>& Tests();

    /// Appends the valid tests of a JSON list. A fault is logged, and the tests before it stay.
    static void AddFromJson(std::string_view json);

    static void InitializeTests();
    static void InitializeTests(int userId);

    /// Forgets every test, as at the start of the process.
    static void Reset();

    /// Nothing for a test without a name or with fewer than two variations. Both throw for a value of the wrong kind.
    static std::optional<ABTestData> ParseTestData(const Engine::Json& map);
    static std::vector<ABTestVariation> ParseVariations(const Engine::Json& list);
};

}
