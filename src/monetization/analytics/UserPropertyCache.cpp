/*
 * Remembers the latest value of each user property, and reads one back as an int without failing
 * on values of other kinds.
 */
#include "monetization/analytics/UserPropertyCache.h"

#include "engine/core/Text.h"

#include <cmath>
#include <limits>

namespace Corvana::Framework
{

bool UserPropertyCache::Take(const std::string& name, const Sdk::UserPropertyValue& value)
{
    const Sdk::UserPropertyValue* known = _values.Find(name);
    // An equal value is dropped here unless it is a map, which is stored and reported as news even
    // when unchanged.
    if (known && *known == value && !value.As<Sdk::UserPropertyValue::Map>())
        return false;
    _values.insert_or_assign(name, value);
    return true;
}

int UserPropertyCache::AsInt(const std::string& name) const
{
    const Sdk::UserPropertyValue* known = _values.Find(name);
    const Engine::Json value = known ? known->ToJson() : Engine::Json();
    // "12" gives 12, and text that does not parse gives 0.
    if (value.is_string())
        return Engine::ParseInt(value.get<std::string>()).value_or(0);
    if (value.is_boolean())
        return value.get<bool>();
    if (!value.is_number())
        return 0;

    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value.get<double>());
    // Tested before the cast, which is undefined for a double outside the range of int. 3e9 gives
    // 0, and so does NaN, since it fails both comparisons.
    const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(rounded) : 0;
}

}
