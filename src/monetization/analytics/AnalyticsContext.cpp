/*
 * Collects named properties and flattens them, together with those of nested contexts, into one
 * JSON object.
 */
#include "monetization/analytics/AnalyticsContext.h"

#include <utility>

namespace Corvana::Framework
{

AnalyticsContext::AnalyticsContext(const std::string& location, std::vector<AnalyticsContext> subcontexts)
    : _subcontexts(std::move(subcontexts))
{
    if (!location.empty())
        Set("Location", location);
}

void AnalyticsContext::Set(const std::string& name, Engine::Json value)
{
    _properties[name] = std::move(value);
}

Engine::Json AnalyticsContext::Flatten() const
{
    Engine::Json flat = _properties;
    // On equal keys the later sub-context wins, over earlier ones and over this context's own
    // value.
    for (const AnalyticsContext& subcontext : _subcontexts)
        flat.update(subcontext.Flatten());
    return flat;
}

}
