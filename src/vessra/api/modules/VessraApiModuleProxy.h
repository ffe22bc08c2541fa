#pragma once

#include "vessra/api/modules/RequestModule.h"

#include <functional>
#include <string>

namespace Corvana::Vessra::Api
{

/// Numbered byte arrays that the backend keeps for the player.
class VessraApiModuleProxy : public RequestModule
{
public:
    using GetCallback = std::function<void(const std::string& errorCode, const BytesPtr& data)>;
    using SetCallback = StatusCallback;

    using RequestModule::RequestModule;

    bool Get(int i, GetCallback callback = {});
    bool Set(int i, const BytesPtr& data, SetCallback callback = {});
};

}
