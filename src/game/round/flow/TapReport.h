#pragma once

#include "engine/core/Json.h"

#include <optional>

namespace App
{

/// Where the finger came down in this frame and what lies under it, as analytics properties. Nothing if it did not.
std::optional<Engine::Json> ReportTap();

}
