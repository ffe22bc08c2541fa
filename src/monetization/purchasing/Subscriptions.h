#pragma once

#include "sdk/Store.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Corvana::Framework
{

/// Which of the store's subscriptions the player has.
class Subscriptions
{
public:
    bool IsActive(const std::string& productId) const { return _activeSubscriptions.contains(productId); }

    /// Reads them all from a store that has just started.
    void ReadAll(const Sdk::IStore& store);

    /// Reads one, and gives what the store says of it.
    std::optional<Sdk::SubscriptionInfo> Update(const Sdk::IStore& store, const Sdk::StoreProduct& product);

private:
    std::set<std::string> _activeSubscriptions;
    std::map<std::string, Sdk::SubscriptionInfo> _subscriptionInfos;
};

}
