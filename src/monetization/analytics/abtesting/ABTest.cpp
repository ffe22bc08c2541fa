/*
 * Holds one test and picks its variation from a block of random bytes. `Initialize` first brings
 * the probabilities to a sum of 1, then lets the test's hash choose a byte, and walks the running
 * sum until it passes that byte's value. The same data and bytes give the same variation.
 */
#include "monetization/analytics/abtesting/ABTest.h"

#include <algorithm>
#include <utility>

namespace Corvana::Framework
{

ABTest::ABTest(ABTestData data) : _data(std::move(data)) {}

void ABTest::SetData(ABTestData data)
{
    _data = std::move(data);
    // The old index might lie past the end of the new list.
    _currentVariationIndex = 0;
}

void ABTest::Initialize(const RandomBytes& randomBytes)
{
    if (!_data.Active)
        return;
    // Must come before the draw: the hash includes the probabilities, so it is taken from the
    // adjusted ones.
    ValidateProbabilities(_data);
    const double drawn = GetRandomValue(randomBytes, _data);

    const int last = static_cast<int>(_data.Variations.size()) - 1;
    double sum = 0;
    // The member itself is the counter, because `CurrentVariation` reads it. With 0.5, 0.3 and
    // 0.2, a draw of 0.6 passes 0.5 and stops at 0.8, index 1. The last variation is never tested
    // and takes the rest, including a draw of exactly 1.
    for (_currentVariationIndex = 0; _currentVariationIndex < last; ++_currentVariationIndex)
    {
        sum += CurrentVariation().Probability;
        if (drawn < sum)
            break;
    }
}

double ABTest::GetRandomValue(const RandomBytes& randomBytes, const ABTestData& testData)
{
    // In single precision the highest hashes round up to one past the end.
    const float position = static_cast<float>(testData.Hash()) * 0x1p-32f * static_cast<float>(randomBytes.size());
    // The hash is scaled to a position in the bytes: 0x80000000 with 100 bytes picks index 50. A
    // byte of 51 gives 0.2.
    return randomBytes[std::min(static_cast<std::size_t>(position), randomBytes.size() - 1)] / 255.0;
}

void ABTest::ValidateProbabilities(ABTestData& testData)
{
    double sum = 0;
    int unweighted = 0;
    for (const ABTestVariation& variation : testData.Variations)
    {
        sum += variation.Probability;
        unweighted += variation.Probability <= 0;
    }
    if (sum == 1)
        return;

    // Divides by ten until the sum is at most about 1, so percentages adding up to 100 get a scale
    // of 0.01. The small margin keeps a rounding error from causing one division too many.
    double scale = 1;
    while (sum * scale > 1.0001)
        scale *= 0.1;
    const double scaled = sum * scale;

    for (ABTestVariation& variation : testData.Variations)
    {
        double& probability = variation.Probability;
        // With no weights the shares are equal. Weights 3 and 1 scale to a sum of 0.4 and become
        // 0.75 and 0.25. Given 50, 0 and 0, the first becomes 0.5 and the others split the
        // remainder, 0.25 each.
        if (sum <= 0)
            probability = 1.0 / static_cast<double>(testData.Variations.size());
        else if (unweighted == 0)
            probability *= scale / scaled;
        else
            probability = probability > 0 ? probability * scale : (1 - scaled) / unweighted;
    }
}

}
