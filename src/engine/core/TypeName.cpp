/*
 * Turns a type's mangled name into readable C++.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine
{

std::string TypeName(std::type_index type)
{
    // The demangler allocates with malloc, hence free; its null on failure selects the raw name.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}
