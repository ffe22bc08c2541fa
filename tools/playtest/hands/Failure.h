#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Playtest
{

/// A step could not be done, or found what it did not expect.
struct Failure : std::runtime_error
{
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> reason, Args&&... arguments)
        : std::runtime_error(fmt::format(reason, std::forward<Args>(arguments)...))
    {
    }
};

}
