#pragma once

#include "engine/core/Event.h"
#include "vessra/api/badges/UserBadgeStatus.h"
#include "vessra/api/badges/VessraTableBadgesItem.h"
#include "vessra/services/modules/AbstractVessraApiModuleManagerWithTable.h"
#include "vessra/services/tables/VessraTable.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The client's copy of the player's badges. Pushes change a badge in place, so a pointer to one stays current until
/// the next list arrives.
class BadgesManager final : public AbstractVessraApiModuleManagerWithTable
{
public:
    using BadgeList = std::vector<UserBadgeStatus>;
    using GetCallback = std::function<void(const std::string& errorCode, const BadgeList& badges)>;

    BadgesManager(VessraCommunicator& communicator, RequestFactoryMethod requestFactory,
                  const VessraTable<VessraTableBadgesItem>& badgesTable);

    Engine::Event<const BadgeList&> BadgesUpdated;
    Engine::Event<const UserBadgeStatus&> BadgeLevel;
    Engine::Event<const UserBadgeStatus&> BadgeProgress;

    const BadgeList& Badges() const { return _badges; }

    /// `callback` waits for the next reply that is "ok". False when no request could be made.
    bool Get(GetCallback callback = {});
    bool TryGetBadge(int badgeId, const UserBadgeStatus*& badge) const;

private:
    void OnVessraMessageReceived(const std::string& messageType, const std::string& errorCode,
                                 const VessraObjectPtr& data, int requestId) override;
    void OnList(const VessraObject& data);
    void OnChange(const VessraObject& data, const Engine::Event<const UserBadgeStatus&>& event);

    BadgeList _badges;
    std::vector<GetCallback> _getCallback;
};

}
