/*
 * Remembers credited transactions as a JSON array of ids under one preferences key, oldest first.
 * Nothing is cached: each call reads the array anew.
 */
#include "monetization/purchasing/CreditedTransactions.h"

#include "engine/core/Json.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace Corvana::Framework
{

using Engine::Json;

namespace
{

constexpr const char* PREFS_KEY = "Purchasing.CreditedTransactions";
constexpr std::size_t MAX_KEPT = 200;

Json Load()
{
    // A missing or unreadable value counts as an empty list.
    const auto ids = Engine::ParseJson(Engine::Preferences::GetString(PREFS_KEY));
    return ids && ids->is_array() ? *ids : Json::array();
}

}

bool CreditedTransactions::Contains(const std::string& transactionId)
{
    const Json ids = Load();
    return std::find(ids.begin(), ids.end(), Json(transactionId)) != ids.end();
}

void CreditedTransactions::Add(const std::string& transactionId)
{
    // One purchase without an id must not stand for all the others.
    if (transactionId.empty())
        return;
    Json ids = Load();
    ids.push_back(transactionId);
    // Ids are appended, so the first is the oldest: the 201st id pushes out the first and leaves
    // 200.
    if (ids.size() > MAX_KEPT)
        ids.erase(ids.begin());
    // Only sets the value; the caller saves it, together with the goods.
    Engine::Preferences::SetString(PREFS_KEY, Engine::ToJsonText(ids));
}

}
