#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvana::Framework
{

/// One of the values that a test can give its configuration key.
struct ABTestVariation
{
    std::string Value;
    /// For the log, and part of the hash.
    std::optional<std::string> Name;
    double Probability = 0;

    std::uint32_t Hash() const;
};

/// A test as the configuration describes it. Its name is the configuration key that it decides.
struct ABTestData
{
    std::string Name;
    bool Active = true;
    std::vector<ABTestVariation> Variations;

    /// Picks the test's random byte, so changing how it is computed moves players between variations.
    std::uint32_t Hash() const;
};

}
