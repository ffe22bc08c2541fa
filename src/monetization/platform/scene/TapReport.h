#pragma once

#include "engine/core/Json.h"

#include <optional>

namespace Corvana::Framework
{

/// Where the finger came down in this frame and what lies under it, as analytics properties. Nothing if it did not.
/// Positions count from the bottom left corner.
std::optional<Engine::Json> ReportTap();

}
