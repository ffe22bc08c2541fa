/*
 * Converts a property value to JSON by visiting the form it holds; text gets its own branch
 * because it may be absent.
 */
#include "sdk/UserPropertyValue.h"

#include <type_traits>

namespace Sdk
{

Engine::Json UserPropertyValue::ToJson() const
{
    return std::visit(
        []<class Form>(const Form& value) -> Engine::Json {
            if constexpr (std::is_same_v<Form, Text>)
                return value ? Engine::Json(*value) : Engine::Json();
            else
                return value;
        },
        _value);
}

}
