/*
 * Holds two forms of a badge, both read and written through the `Fields` list that `ApiRecord`
 * walks. They share `id`, `stringID` and `level`; the first adds counts and a condition value, the
 * second a single progress.
 */
#pragma once

#include "vessra/api/records/ApiRecord.h"

#include <tuple>

namespace Corvana::Vessra::Api
{

struct UserBadge : ApiRecord<UserBadge>
{
    int id = 0;
    OptionalText stringID;
    int level = 0;
    int count = 0;
    int total = 0;
    float condValue = 0;

    UserBadge(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    /* A member left out of this list is neither read nor written. */
    static constexpr auto Fields()
    {
        return std::tuple{Field("id", &UserBadge::id),       Field("stringID", &UserBadge::stringID),
                          Field("level", &UserBadge::level), Field("count", &UserBadge::count),
                          Field("total", &UserBadge::total), Field("condValue", &UserBadge::condValue)};
    }
};

struct UserBadgeV2 : ApiRecord<UserBadgeV2>
{
    int id = 0;
    OptionalText stringID;
    int level = 0;
    int progress = 0;

    UserBadgeV2(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("id", &UserBadgeV2::id), Field("stringID", &UserBadgeV2::stringID),
                          Field("level", &UserBadgeV2::level), Field("progress", &UserBadgeV2::progress)};
    }
};

}
