/*
 * Lets a caller start a backend action by its ID; the callback, which may be left out, is typed to
 * match the reply.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"

#include <functional>
#include <string>

namespace Corvana::Vessra::Api
{

/// Runs actions that are defined on the backend.
class VessraApiModuleAction : public RequestModule
{
public:
    using RunCallback = std::function<void(const std::string& errorCode, const std::string& actionID)>;

    using RequestModule::RequestModule;

    bool Run(const std::string& actionID, RunCallback callback = {});
};

}
