#include "vessra/core/config/VessraPrefs.h"

#include <fmt/format.h>

namespace Corvana::Vessra
{

std::string VessraPrefs::GetPrefixedString(int contextID, std::string_view value)
{
    return fmt::format("{}{}{}", PREFIX, contextID == 0 ? "" : fmt::to_string(contextID), value);
}

}
