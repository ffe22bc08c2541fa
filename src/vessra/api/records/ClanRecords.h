/*
 * Defines small records for clans: chat messages, clan data, search conditions and members. Each
 * names its keys once in `Fields`, and `ApiRecord` uses that list both to fill the record in its
 * constructor and to write it to a message.
 */
#pragma once

#include "vessra/api/records/ApiRecord.h"

#include <tuple>

namespace Corvana::Vessra::Api
{

struct ClanChatMessage : ApiRecord<ClanChatMessage>
{
    int userID = 0;
    OptionalText info;
    OptionalText line;
    int ts = 0;
    bool isSystem = false;

    // Not explicit, so a `VessraObjectPtr` converts to the record by itself.
    ClanChatMessage(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("userID", &ClanChatMessage::userID), Field("info", &ClanChatMessage::info),
                          Field("line", &ClanChatMessage::line), Field("ts", &ClanChatMessage::ts),
                          Field("isSystem", &ClanChatMessage::isSystem)};
    }
};

struct ClanData : ApiRecord<ClanData>
{
    OptionalText name;

    ClanData(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields() { return std::tuple{Field("name", &ClanData::name)}; }
};

struct ClanInfo : ApiRecord<ClanInfo>
{
    int id = 0;

    // A message with "id" 7 gives 7 here, while null or a message without "id" gives 0.
    ClanInfo(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields() { return std::tuple{Field("id", &ClanInfo::id)}; }
};

/// One condition of a search for clans.
struct ClanSearchField : ApiRecord<ClanSearchField>
{
    OptionalText name;
    OptionalText oper;
    // Kept as a `VessraValue`, so a condition is not tied to one type of value.
    VessraValue value;

    ClanSearchField(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("name", &ClanSearchField::name), Field("oper", &ClanSearchField::oper),
                          Field("value", &ClanSearchField::value)};
    }
};

/// A member of a clan.
struct UserInfo : ApiRecord<UserInfo>
{
    int id = 0;

    UserInfo(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields() { return std::tuple{Field("id", &UserInfo::id)}; }
};

}
