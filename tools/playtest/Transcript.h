#pragma once

#include "engine/core/Scope.h"

#include <memory>
#include <string_view>

namespace Playtest
{

/// The latest lines that any thread has written to the console, and the first exception among all of them.
class Transcript
{
public:
    Transcript();

    bool Contains(std::string_view text) const;
    /// Throws `Failure` if anything has reached the exception channel.
    void ThrowOnException() const;

private:
    struct Lines;

    std::shared_ptr<Lines> _lines;
    Engine::Scope _scope;
};

}
