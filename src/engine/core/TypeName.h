#pragma once

#include <string>
#include <typeindex>

namespace Engine
{

/// A type's name as it is written in C++, with its namespaces.
std::string TypeName(std::type_index type);

}
