#pragma once

#include "engine/core/Json.h"

namespace Corvana::Framework
{

/// Told where the install came from, as an object of names and values.
class IAttributionReceiver
{
public:
    virtual ~IAttributionReceiver() = default;
    virtual void SetAttribution(const Engine::Json& attribution) = 0;
};

}
