/*
 * Pairs a variable's key with a value of no fixed type, read and written through `ApiRecord` by
 * `Fields`.
 */
#pragma once

#include "vessra/api/records/ApiRecord.h"

#include <tuple>

namespace Corvana::Vessra::Api
{

struct GameVariable : ApiRecord<GameVariable>
{
    OptionalText key;
    VessraValue val;

    GameVariable(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("key", &GameVariable::key), Field("val", &GameVariable::val)};
    }
};

}
