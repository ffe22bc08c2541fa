#pragma once

#include "framework/config/IABTests.h"

namespace Corvana::Framework
{

/// Gives the configuration the choices of `ABTesting`.
class ABTestAssigner : public IABTests
{
public:
    std::vector<ABTestChoice> Assign(const std::string& json) override;
};

}
