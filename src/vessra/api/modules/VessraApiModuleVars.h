/*
 * Offers a single request that brings the game variables to its callback as a list, and keeps no
 * copy here.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"
#include "vessra/api/records/GameVariable.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The game variables that the backend publishes.
class VessraApiModuleVars : public RequestModule
{
public:
    using GetAllCallback = std::function<void(const std::string& errorCode, const std::vector<GameVariable>& data)>;

    using RequestModule::RequestModule;

    bool GetAll(GetAllCallback callback = {});
};

}
