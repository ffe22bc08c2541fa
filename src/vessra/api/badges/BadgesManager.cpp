#include "vessra/api/badges/BadgesManager.h"

#include <algorithm>
#include <utility>

namespace Corvana::Vessra::Api
{

BadgesManager::BadgesManager(VessraCommunicator& communicator, RequestFactoryMethod requestFactory,
                             const VessraTable<VessraTableBadgesItem>& badgesTable)
    : AbstractVessraApiModuleManagerWithTable(communicator, std::move(requestFactory), &badgesTable)
{
}

bool BadgesManager::Get(GetCallback callback)
{
    if (!Send("badgeV2.get"))
        return false;
    if (callback)
        _getCallback.push_back(std::move(callback));
    return true;
}

bool BadgesManager::TryGetBadge(int badgeId, const UserBadgeStatus*& badge) const
{
    const auto found = std::ranges::find(_badges, badgeId, &UserBadgeStatus::id);
    badge = found == _badges.end() ? nullptr : &*found;
    return badge != nullptr;
}

void BadgesManager::OnVessraMessageReceived(const std::string& messageType, const std::string& errorCode,
                                            const VessraObjectPtr& data, int)
{
    if (errorCode != "ok" || !messageType.starts_with("badgeV2."))
        return;
    ProcessMessage(messageType, errorCode, data, [&](const std::string&, const VessraObjectPtr& present) {
        if (messageType == "badgeV2.get")
            OnList(*present);
        else if (messageType == "badgeV2.progress")
            OnChange(*present, BadgeProgress);
        else if (messageType == "badgeV2.level")
            OnChange(*present, BadgeLevel);
    });
}

void BadgesManager::OnList(const VessraObject& data)
{
    const Engine::Lifetime alive = GetLifetime();
    if (const VessraListPtr list = data["list"].List())
    {
        _badges.clear();
        for (const VessraValue& element : *list)
            _badges.emplace_back(TypeConverter::Convert<VessraObjectPtr>(element));
        BadgesUpdated.Raise(_badges);
    }
    if (!alive.IsAlive())
        return;
    for (const GetCallback& callback : std::exchange(_getCallback, {}))
        if (alive.IsAlive())
            callback("ok", _badges);
}

void BadgesManager::OnChange(const VessraObject& data, const Engine::Event<const UserBadgeStatus&>& event)
{
    const auto badge = std::ranges::find(_badges, data.SafeGetValue("id", 0), &UserBadgeStatus::id);
    if (badge == _badges.end())
        return;
    badge->Update(data);
    event.Raise(*badge);
}

}
