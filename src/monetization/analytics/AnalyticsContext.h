#pragma once

#include "engine/core/Json.h"

#include <string>
#include <vector>

namespace Corvana::Framework
{

/// A named bag of properties that flows into the common properties of every event.
class AnalyticsContext
{
public:
    /// The location, if there is one, becomes the property "Location".
    explicit AnalyticsContext(const std::string& location, std::vector<AnalyticsContext> subcontexts = {});

    void Set(const std::string& name, Engine::Json value);

    /// Its own properties, with those of each sub-context written over them.
    Engine::Json Flatten() const;

private:
    Engine::Json _properties = Engine::Json::object();
    std::vector<AnalyticsContext> _subcontexts;
};

}
