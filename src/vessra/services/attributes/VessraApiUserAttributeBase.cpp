/*
 * Decides whether an attribute's value has really changed, treating an absent value, an empty list
 * and empty bytes as the same nothing.
 */
#include "vessra/services/attributes/VessraApiUserAttributeBase.h"

#include <algorithm>

namespace Corvana::Vessra::Api
{

namespace
{

bool IsNothing(const VessraValue& value)
{
    const auto* bytes = value.GetIf<BytesPtr>();
    return value.IsAbsent() || (value.List() && value.List()->empty()) || (bytes && (*bytes)->empty());
}

}

bool VessraApiUserAttributeBase::AreEqual(const VessraValue& first, const VessraValue& second)
{
    // Two empties match here even if their types differ, but an absent value and a number 0 do
    // not, since 0 is not nothing.
    if (first.IsAbsent() || second.IsAbsent())
        return IsNothing(first) && IsNothing(second);
    if (first.List() && second.List())
        return AreCollectionsEqual(*first.List(), *second.List());
    if (first.Is<BytesPtr>() && second.Is<BytesPtr>())
        return **first.GetIf<BytesPtr>() == **second.GetIf<BytesPtr>();
    return first == second;
}

bool VessraApiUserAttributeBase::AreCollectionsEqual(const VessraList& first, const VessraList& second)
{
    return std::ranges::equal(first, second, AreEqual);
}

}
