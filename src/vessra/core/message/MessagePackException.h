#pragma once

#include <stdexcept>

namespace Corvana::Vessra
{

/// A message that ends before its value does, or one that is nested deeper than `MAX_NESTING_DEPTH`.
class MessagePackException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

}
