#pragma once

#include "vessra/api/calendar/VessraTableCalendarItem.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// An event as a screen might show it. Whoever makes one sets its `node`, and again when the table is reloaded.
struct CalendarItem
{
    explicit CalendarItem(const VessraObject& data) : id(data.SafeGetValue("id", 0)) {}

    int id;
    const VessraTableCalendarItem* node = nullptr;
    /// Seconds; -1 when unset.
    int timeleft = -1;
    bool isTimeout = false;

    std::optional<std::string> name() const { return node ? std::optional(node->name) : std::nullopt; }
    std::optional<std::string> stringID() const { return node ? std::optional(node->stringID) : std::nullopt; }
    const std::vector<VessraTableCalendarItemStage>* stages() const { return node ? &node->stages : nullptr; }
};

}
