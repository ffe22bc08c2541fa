#pragma once

#include <cstdio>
#include <cstdlib>

namespace Testing
{

/// Makes the fuzzer keep the current input when something that must always hold does not.
inline void Require(bool holds, const char* claim)
{
    if (holds)
        return;
    std::fprintf(stderr, "It is not true that %s\n", claim);
    std::abort();
}

}
