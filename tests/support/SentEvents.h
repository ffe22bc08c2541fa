#pragma once

#include "engine/storage/Folders.h"
#include "sdk/ProductAnalytics.h"
#include "sdk/local/Journal.h"

#include <string>
#include <vector>

namespace Testing
{

/// The properties of each event of this name that the running game has sent to an analytics service.
inline std::vector<Engine::Json> SentEvents(const std::string& name, const char* service = Sdk::IProductAnalytics::NAME)
{
    std::vector<Engine::Json> found;
    for (Engine::Json entry : Sdk::Local::Journal(Engine::Folders::Persistent() / "analytics-journal.jsonl").Read())
    {
        if (entry["service"] == service && entry["call"] == "event" && entry["name"] == name)
            found.push_back(entry["properties"]);
    }
    return found;
}

}
