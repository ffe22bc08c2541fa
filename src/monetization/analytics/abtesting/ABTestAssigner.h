#pragma once

#include "framework/config/IABTests.h"

namespace Corvana::Framework
{

/// Gives the configuration the choices of `ABTesting`, whose tests go when it goes: the configuration of a game made
/// again in the process then holds each of its tests once, and none that its own list no longer has.
class ABTestAssigner : public IABTests
{
public:
    ~ABTestAssigner() override;

    std::vector<ABTestChoice> Assign(const std::string& json) override;
};

}
