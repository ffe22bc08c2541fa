#pragma once

#include "engine/core/Json.h"
#include "vessra/core/message/VessraObject.h"

/// The bridge between backend values and the general-purpose JSON of analytics and configuration.
namespace Corvana::Vessra::LibraryJSON
{

/// A byte array becomes a list of numbers. What lies deeper than `MAX_NESTING_DEPTH` becomes null.
Engine::Json From(const VessraValue& value);
Engine::Json From(const VessraObject& record);

/// An integer gets 32 bits when it fits, else 64; a fraction is a double.
VessraValue ToValue(const Engine::Json& json);

}
