/*
 * Offers one request for the badge list; the element type `UserBadge` in the callback decides how
 * the reply's records are read.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"
#include "vessra/api/records/BadgeRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The player's badges.
class VessraApiModuleBadge : public RequestModule
{
public:
    using GetCallback = std::function<void(const std::string& errorCode, const std::vector<UserBadge>& list)>;

    using RequestModule::RequestModule;

    bool Get(GetCallback callback = {});
};

}
