#pragma once

#include "engine/scene/Touch.h"

#include <vector>

namespace App
{

/// Puts a synthetic touch together, field by field.
struct TouchCreator : Engine::Touch
{
    Engine::Touch Create() const { return *this; }
};

namespace TouchHelper
{

inline std::vector<Engine::Touch> GetTouches()
{
    if (const auto touch = Engine::CurrentTouch())
        return {*touch};
    return {};
}

}

}
