#pragma once

#include "engine/core/OrderedMap.h"
#include "sdk/UserPropertyValue.h"

#include <string>

namespace Corvana::Framework
{

/// The last value sent for each user property, so that only changes go out.
class UserPropertyCache
{
public:
    using Values = Engine::OrderedMap<std::string, Sdk::UserPropertyValue>;

    /// Stores the value and tells whether it is news. A map always is.
    bool Take(const std::string& name, const Sdk::UserPropertyValue& value);

    /// The value as an int: rounded, parsed or 1 for true, and 0 when it is missing or is no such number.
    int AsInt(const std::string& name) const;

    const Values& All() const { return _values; }

private:
    Values _values;
};

}
