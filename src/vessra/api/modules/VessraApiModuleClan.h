/*
 * Offers the clan requests and the `Msg` event. The callback types fix how a reply is read: a
 * record type takes one record, a vector a list of them. The constructor is written out because it
 * ties the push to `Msg`.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"
#include "vessra/api/records/ClanRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The player's clan and its chat, and the search for other clans.
class VessraApiModuleClan : public RequestModule
{
public:
    using LoginCallback = StatusCallback;
    using LastCallback = std::function<void(const std::string& errorCode, const std::vector<ClanChatMessage>& list)>;
    using SayCallback = StatusCallback;
    using GetCallback =
        std::function<void(const std::string& errorCode, const ClanData& data, const std::vector<UserInfo>& info)>;
    using InfoCallback =
        std::function<void(const std::string& errorCode, const ClanInfo& info, const std::vector<UserInfo>& userInfos)>;
    using SearchCallback = std::function<void(const std::string& errorCode, const std::vector<ClanInfo>& results)>;
    using MsgHandler = void(const std::string& errorCode, bool isSystem, const std::string& info,
                            const std::string& line, int ts);

    explicit VessraApiModuleClan(AbstractVessraApiService& service);

    PushEvent<MsgHandler> Msg;

    bool Login(LoginCallback callback = {});
    bool Last(LastCallback callback = {});
    bool Say(const std::string& line, SayCallback callback = {});
    // The `info` of this callback is a list of `UserInfo`, whereas that of `Info` is a single
    // `ClanInfo`.
    bool Get(GetCallback callback = {});
    bool Info(int id, InfoCallback callback = {});
    // `fields` is sent even when it is empty, because the parameter is not an optional one.
    bool Search(const std::vector<ClanSearchField>& fields, SearchCallback callback = {});
};

}
