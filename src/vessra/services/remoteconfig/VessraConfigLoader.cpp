#include "vessra/services/remoteconfig/VessraConfigLoader.h"

#include "engine/core/Errors.h"
#include "engine/storage/BuildSettings.h"
#include "framework/util/DictionaryUtility.h"
#include "framework/util/http/IHttpClient.h"
#include "vessra/core/services/PackageInfo.h"
#include "vessra/core/services/VessraServices.h"

#include <fmt/format.h>

namespace Corvana::Vessra
{

using Engine::Json;
using Framework::DictionaryUtility;

namespace
{

void AddTestKeys(Json& config, const Json& tests)
{
    for (const auto& test : tests)
    {
        const auto stringID = DictionaryUtility::TryGetValue<std::string>(test, "stringID");
        const auto variantID = DictionaryUtility::TryGetValue<std::string>(test, "variantID");
        if (stringID && variantID)
            config["test_" + *stringID] = fmt::format("test_{}_Variant{}", *stringID, *variantID);
    }
}

std::optional<Json> ReadReply(const std::string& text)
{
    auto reply = Engine::ParseJson(text);
    if (text.empty() || (reply && reply->is_null()))
        return std::nullopt;
    if (!reply || !reply->is_object())
        throw Engine::FormatException("the reply is not a JSON object");

    Json config = std::move((*reply)["data"]);
    if (config.is_null())
        return std::nullopt;
    if (!config.is_object())
        throw Engine::FormatException("\"data\" is not an object");

    if (const auto& tests = (*reply)["abTests"]; tests.is_array())
        AddTestKeys(config, tests);
    return config;
}

}

VessraConfigLoader::VessraConfigLoader(std::string projectID, const IApplicationInfo& appInfo)
    : _projectID(std::move(projectID)),
      _url(fmt::format("https://{}/api/v1/configStrings", Engine::BuildSettings::GetString("vessra.hosts.config"))),
      _appInfo(appInfo), _logger(VessraServices::LogService().GetLogger("VessraConfigLoader"))
{
}

std::string VessraConfigLoader::BuildRequestParamsJson(const Json& additionalParams) const
{
    Json request = {
        {"project", _projectID},
        {"deviceID", _appInfo.DeviceIdentifier()},
        {"identifier", _appInfo.ApplicationIdentifier()},
        {"version", _appInfo.ApplicationVersion()},
        {"platform", _appInfo.ApplicationPlatform()},
        {"packageVersion", PackageInfo::VERSION_CODE},
    };
    if (additionalParams.is_object())
        DictionaryUtility::Merge(request, additionalParams);
    return Engine::ToJsonText(request);
}

Engine::Task<std::optional<Json>> VessraConfigLoader::Load(Json additionalParams) const
{
    const auto httpClient = VessraServices::HttpClientFactory().CreateHttpClient();
    try
    {
        const auto response = co_await httpClient->PostJson(_url, BuildRequestParamsJson(additionalParams));
        if (!response->IsSuccess())
        {
            _logger->LogTrace("loader failed. {error}", response->Error().value_or(""));
            co_return std::nullopt;
        }
        const auto text = co_await response->GetStringContentAsync();
        _logger->LogTrace("loader response: {text}", text);
        co_return ReadReply(text);
    }
    catch (const std::exception& error)
    {
        _logger->LogTrace("loader failed: {error}", error.what());
        co_return std::nullopt;
    }
}

}
