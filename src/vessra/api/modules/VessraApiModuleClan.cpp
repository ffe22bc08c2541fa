/*
 * Sends the clan requests and raises `Msg` for pushed clan messages. Some reply fields are plain
 * records and others hold JSON text; the operations mark the latter with `JsonText` so that they
 * are parsed before being converted.
 */
#include "vessra/api/modules/VessraApiModuleClan.h"

#include <utility>

namespace Corvana::Vessra::Api
{

VessraApiModuleClan::VessraApiModuleClan(AbstractVessraApiService& service) : RequestModule(service)
{
    RaiseOnPush("clan.msg", Msg, ERROR_CODE, "isSystem", "info", "line", "ts");
}

bool VessraApiModuleClan::Login(LoginCallback callback)
{
    return Send("clan.login", {}, std::move(callback), ERROR_CODE);
}

bool VessraApiModuleClan::Last(LastCallback callback)
{
    return Send("clan.last", {}, std::move(callback), ERROR_CODE, "list");
}

bool VessraApiModuleClan::Say(const std::string& line, SayCallback callback)
{
    return Send("clan.say", {{"line", line}}, std::move(callback), ERROR_CODE);
}

bool VessraApiModuleClan::Get(GetCallback callback)
{
    // `data` is read as it is, while `info` is parsed from text first.
    return Send("clan.get", {}, std::move(callback), ERROR_CODE, "data", JsonText("info"));
}

bool VessraApiModuleClan::Info(int id, InfoCallback callback)
{
    // `JsonText` takes either form: `info` is one record here, `userInfos` a list.
    return Send("clan.info", {{"id", id}}, std::move(callback), ERROR_CODE, JsonText("info"), JsonText("userInfos"));
}

bool VessraApiModuleClan::Search(const std::vector<ClanSearchField>& fields, SearchCallback callback)
{
    return Send("clan.search", {{"fields", fields}}, std::move(callback), ERROR_CODE, JsonText("results"));
}

}
