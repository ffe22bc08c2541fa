#pragma once

#include <span>
#include <string_view>

namespace Playtest
{

/// How the attentive player gets past whatever stands between two rounds or interrupts one: paths of controls (see
/// Eyes.h), of which the first that can be tapped is tapped. A popup without a row is closed by its "CloseButton".
std::span<const std::string_view> Habits();

}
