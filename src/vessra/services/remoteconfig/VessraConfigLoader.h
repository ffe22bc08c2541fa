#pragma once

#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "framework/util/logging/ILogger.h"
#include "vessra/core/services/IApplicationInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvana::Vessra
{

/// Asks the backend for a project's configuration strings and for the A/B tests that this device takes part in.
class VessraConfigLoader
{
public:
    VessraConfigLoader(std::string projectID, const IApplicationInfo& appInfo);

    /// The object of values, with a "test_" key for each test. A failure is logged and gives nothing.
    Engine::Task<std::optional<Engine::Json>> Load(Engine::Json additionalParams = {}) const;

    /// An additional parameter replaces a standard one of the same name.
    std::string BuildRequestParamsJson(const Engine::Json& additionalParams) const;

private:
    std::string _projectID;
    std::string _url;
    const IApplicationInfo& _appInfo;
    std::shared_ptr<Framework::ILogger> _logger;
};

}
