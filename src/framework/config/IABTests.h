#pragma once

#include <string>
#include <vector>

namespace Corvana::Framework
{

/// The value that a test chose for the configuration key of its name.
struct ABTestChoice
{
    std::string Name;
    std::string Value;
};

/// The A/B tests as the configuration sees them.
class IABTests
{
public:
    virtual ~IABTests() = default;

    /// Adds the tests listed in `json` and gives this device's choice in every known test. Bad text never throws.
    virtual std::vector<ABTestChoice> Assign(const std::string& json) = 0;
};

}
