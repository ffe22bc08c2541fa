#pragma once

#include "engine/storage/BuildSettings.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Testing
{

/// Puts the build settings under the given top-level names back as they were when it was made, so that what a case
/// merged does not point the next one at a server that has gone.
class KeptBuildSettings
{
public:
    explicit KeptBuildSettings(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            _kept.emplace_back(name, Engine::BuildSettings::Get(name));
    }
    KeptBuildSettings(const KeptBuildSettings&) = delete;
    KeptBuildSettings& operator=(const KeptBuildSettings&) = delete;
    ~KeptBuildSettings()
    {
        for (const auto& [name, value] : _kept)
        {
            Engine::BuildSettings::Merge({{name, nullptr}});
            if (!value.is_null())
                Engine::BuildSettings::Merge({{name, value}});
        }
    }

private:
    std::vector<std::pair<std::string, Engine::Json>> _kept;
};

}
