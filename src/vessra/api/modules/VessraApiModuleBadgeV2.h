/*
 * Offers the badge list on request and raises an event for each of two pushes, `Level` and
 * `Progress`.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"
#include "vessra/api/records/BadgeRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The player's badges that have levels and progress.
class VessraApiModuleBadgeV2 : public RequestModule
{
public:
    using GetCallback = std::function<void(const std::string& errorCode, const std::vector<UserBadgeV2>& list)>;
    using LevelHandler = void(int id, int level);
    using ProgressHandler = void(int id, int level, int progress);

    // Written out, not inherited, because the pushes have to be tied to the events.
    explicit VessraApiModuleBadgeV2(AbstractVessraApiService& service);

    PushEvent<LevelHandler> Level;
    PushEvent<ProgressHandler> Progress;

    bool Get(GetCallback callback = {});
};

}
