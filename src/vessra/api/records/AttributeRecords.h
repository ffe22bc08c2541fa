/*
 * Describes an attribute as a key and a value, and a change to one, so that `ApiRecord` can read
 * and write both by their `Fields`.
 */
#pragma once

#include "vessra/api/records/ApiRecord.h"

#include <tuple>

namespace Corvana::Vessra::Api
{

struct UserAttribute : ApiRecord<UserAttribute>
{
    OptionalText key;
    VessraValue val;

    // With null, `key` stays absent; with a message that lacks it, `key` becomes an empty text.
    UserAttribute(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("key", &UserAttribute::key), Field("val", &UserAttribute::val)};
    }
};

/// One change of a batch. `action` says what to do with the value, such as "set".
struct UserAttributeSetMulti : ApiRecord<UserAttributeSetMulti>
{
    OptionalText key;
    VessraValue val;
    OptionalText action;

    UserAttributeSetMulti(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("key", &UserAttributeSetMulti::key), Field("val", &UserAttributeSetMulti::val),
                          Field("action", &UserAttributeSetMulti::action)};
    }
};

}
