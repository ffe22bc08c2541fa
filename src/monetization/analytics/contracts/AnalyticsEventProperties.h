#pragma once

#include "engine/core/Json.h"

namespace Corvana::Framework
{

/// The base of every record that an analytics call carries.
///
/// Callers fill a record; trackers get its read-only contract, which is the same type made const and named with an `I`.
struct AnalyticsEventProperties
{
    virtual ~AnalyticsEventProperties() = default;

    /// An object, or null until the first property is assigned. It stays open to additions through the read-only
    /// contract: the hub adds the level's own keys to a level record's map.
    mutable Engine::Json CustomProperties;

    /// Null while there are none.
    const Engine::Json* TryGetCustomProperties() const
    {
        return CustomProperties.is_object() ? &CustomProperties : nullptr;
    }
};

using IAnalyticsEventProperties = const AnalyticsEventProperties;

}
