/*
 * Computes the hashes of tests and variations as wrapping 32-bit sums. The order of the variations
 * does not affect a test's hash, and neither does its active flag.
 */
#include "monetization/analytics/abtesting/ABTestData.h"

#include "monetization/analytics/abtesting/DeviceDraw.h"

#include <bit>
#include <cmath>

namespace Corvana::Framework
{

namespace
{
// Arbitrary, but the same in every build and run, which is what keeps a device in its variation.
constexpr std::uint32_t TEST_TYPE_VALUE = 0x41425444;
constexpr std::uint32_t VARIATION_TYPE_VALUE = 0x41425456;

std::uint32_t ProbabilityHash(double probability)
{
    constexpr std::uint64_t EXPONENT_BITS = 0x7FF0000000000000;
    // Zero and negative zero compare equal but differ in their bits, so both are given 0.
    if (probability == 0)
        return 0;
    // NaN has many bit patterns, which are reduced to one here. The two halves are then folded
    // together: 0.5 has the bits 0x3FE0000000000000 and gives 0x3FE00000.
    const auto bits = std::isnan(probability) ? EXPONENT_BITS : std::bit_cast<std::uint64_t>(probability);
    return static_cast<std::uint32_t>(bits ^ (bits >> 32));
}
}

std::uint32_t ABTestVariation::Hash() const
{
    return VARIATION_TYPE_VALUE + TextHash(Value) + ProbabilityHash(Probability) + (Name ? TextHash(*Name) : 0);
}

std::uint32_t ABTestData::Hash() const
{
    std::uint32_t hash = TEST_TYPE_VALUE + TextHash(Name);
    for (const ABTestVariation& variation : Variations)
        hash += variation.Hash();
    return hash;
}

}
