#pragma once

#include "monetization/analytics/abtesting/ABTestData.h"
#include "monetization/analytics/abtesting/DeviceDraw.h"

#include <string>

namespace Corvana::Framework
{

/// A test together with the variation that this device takes, which is the first until `Initialize` draws one.
class ABTest
{
public:
    /// `data` has at least one variation.
    explicit ABTest(ABTestData data);

    void SetData(ABTestData data);

    const std::string& Name() const { return _data.Name; }
    const std::string& Value() const { return CurrentVariation().Value; }
    int CurrentVariationIndex() const { return _currentVariationIndex; }
    const ABTestVariation& CurrentVariation() const { return _data.Variations.at(_currentVariationIndex); }

    /// Draws the variation of an active test.
    void Initialize(const RandomBytes& randomBytes);

    /// From 0 to 1, both included.
    static double GetRandomValue(const RandomBytes& randomBytes, const ABTestData& testData);

    /// Makes the probabilities add up to 1. They may be given as percentages or weights, and the variations without
    /// one share what is left.
    static void ValidateProbabilities(ABTestData& testData);

private:
    ABTestData _data;
    int _currentVariationIndex = 0;
};

}
