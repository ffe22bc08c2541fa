/*
 * Packs the lines of a log file into JSON documents of limited length and posts them in sequence.
 * `SendAsync` and `GetPortionContent` share one look-ahead line, which opens a portion and
 * afterwards holds the line that did not fit. A failed post gives false, while a read error leaves
 * `SendAsync` as an exception.
 */
#include "vessra/services/logs/LogSender.h"

#include "engine/core/Text.h"
#include "framework/util/http/HttpStatusName.h"
#include "framework/util/http/IHttpClient.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/services/IApplicationInfo.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/auth/AuthSubsystem.h"
#include "vessra/services/communicator/VessraCommunicator.h"
#include "vessra/services/context/VessraContext.h"
#include "vessra/services/logs/DebugLogger.h"

#include <fmt/format.h>

namespace Corvana::Vessra
{

namespace
{

constexpr auto NAME = "LogSender";

std::optional<std::string> ReadLine(std::istream& reader)
{
    if (std::string line; std::getline(reader, line))
        return line;
    // `getline` fails alike at the end of the file and on a read error. `bad` tells them apart, so
    // a broken read is not taken for the end.
    if (reader.bad())
        throw std::runtime_error("The log file cannot be read");
    return std::nullopt;
}

}

LogSender::LogSender(const VessraContext* vessraContext)
{
    if (!vessraContext)
        return;
    _apiKey = vessraContext->Config().ClientKey();
    _url = vessraContext->Config().LogReporterUrl().value_or("");
    // A connection id that is absent or does not parse is sent as 0.
    _connectionId = Engine::ParseInt(vessraContext->Communicator().ConnectionId().value_or("")).value_or(0);
    _userId = vessraContext->Auth().UserID();
}

Engine::Task<bool> LogSender::SendAsync(std::istream& reader) const
{
    if (_apiKey.empty() || _url.empty())
    {
        DebugLogger::LogWarning("[LogSender] Invalid apiKey or url");
        co_return false;
    }

    const auto client = VessraServices::HttpClientFactory().CreateHttpClient();
    client->SetAuthToken(_apiKey);
    // The loop has no step of its own, since `GetPortionContent` moves `line` on. An empty file
    // posts nothing and counts as sent.
    for (auto line = ReadLine(reader); line;)
        if (!co_await Post(*client, GetPortionContent(reader, line)))
            co_return false;

    DebugLogger::Log(
        fmt::format("[{0}] Sent successfully. UserId = {1}, ConnectionId = {2}", NAME, _userId, _connectionId));
    co_return true;
}

std::string LogSender::GetPortionContent(std::istream& reader, std::optional<std::string>& line) const
{
    const IApplicationInfo& application = VessraServices::ApplicationInfo();
    std::string portion =
        fmt::format(R"({{"connectionID":{},"userID":{},"version":"{}","platform":"{}","list":[{})", _connectionId,
                    _userId, application.ApplicationVersion(), application.ApplicationPlatform(), *line);
    // The line is read before its length is tested, so one that does not fit stays in `line`. With
    // 204000 characters gathered, a line of 900 would pass the limit of 204800 and opens the next
    // portion.
    while ((line = ReadLine(reader)) && portion.size() + line->size() <= MAX_PORTION_LENGTH)
        portion.append(",").append(*line);
    return portion + "]}";
}

Engine::Task<bool> LogSender::Post(Framework::IHttpClient& client, std::string portion) const
{
    try
    {
        const auto response = co_await client.PostJson(_url, std::move(portion));
        const int code = response->ResponseCode();
        const std::string status = Framework::HttpStatusName(code);
        if (response->IsSuccess())
            DebugLogger::Log(fmt::format("[{0}] Send log portion result code = {1} {2}", NAME, code, status));
        else
            DebugLogger::Log(fmt::format("[{0}] Failed posting log. Result code = {1} {2} ", NAME, code, status) +
                             response->Error().value_or(""));
        co_return response->IsSuccess();
    }
    catch (const std::exception&)
    {
        DebugLogger::LogError(fmt::format("[{0}] Error posting log portion: {1}", NAME,
                                          LogUtil::GetReducedException(std::current_exception())));
        co_return false;
    }
}

}
