#pragma once

#include "engine/core/Json.h"

namespace Corvana::Vessra
{

/// A debugging aid that hears of every tracked reply whose error code is not "ok".
class IVessraErrorsTracker
{
public:
    virtual ~IVessraErrorsTracker() = default;

    virtual void TrackNotOk(const Engine::Json& properties) = 0;
};

}
