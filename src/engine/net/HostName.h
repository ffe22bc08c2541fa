#pragma once

#include <string_view>

namespace Engine
{

/// Names under ".invalid" never exist (RFC 6761), so no name server is asked about them.
inline bool IsReservedInvalid(std::string_view host)
{
    return host.ends_with(".invalid");
}

}
