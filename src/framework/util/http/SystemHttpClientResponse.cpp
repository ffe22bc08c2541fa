#include "framework/util/http/SystemHttpClientResponse.h"

#include "engine/core/Text.h"
#include "framework/util/TextEncoding.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace Corvana::Framework
{

namespace
{

constexpr std::pair<int, std::string_view> FAILURE_NAMES[] = {
    {100, "Continue"},
    {101, "SwitchingProtocols"},
    {102, "Processing"},
    {103, "EarlyHints"},
    {300, "MultipleChoices"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {305, "UseProxy"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "LengthRequired"},
    {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"},
    {415, "UnsupportedMediaType"},
    {416, "RequestedRangeNotSatisfiable"},
    {417, "ExpectationFailed"},
    {421, "MisdirectedRequest"},
    {422, "UnprocessableEntity"},
    {423, "Locked"},
    {424, "FailedDependency"},
    {426, "UpgradeRequired"},
    {428, "PreconditionRequired"},
    {429, "TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"},
    {451, "UnavailableForLegalReasons"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
    {505, "HttpVersionNotSupported"},
    {506, "VariantAlsoNegotiates"},
    {507, "InsufficientStorage"},
    {508, "LoopDetected"},
    {510, "NotExtended"},
    {511, "NetworkAuthenticationRequired"},
};

std::string CharsetOf(std::string_view contentType)
{
    constexpr std::string_view PARAMETER = "charset=";
    for (const auto& piece : Engine::Split(Engine::ToLower(contentType), ';'))
        if (const auto parameter = Engine::Trim(piece); parameter.starts_with(PARAMETER))
            return Engine::ReplaceAll(parameter.substr(PARAMETER.size()), "\"", "");
    return {};
}

}

std::optional<std::string> SystemHttpClientResponse::Error() const
{
    if (IsSuccess())
        return std::nullopt;
    for (const auto& [code, name] : FAILURE_NAMES)
        if (code == _response.Status)
            return fmt::format("{0} {1}", code, name);
    return fmt::format("{0} {0}", _response.Status);
}

Engine::Task<std::string> SystemHttpClientResponse::GetStringContentAsync() const
{
    co_return DecodeText(_response.Body, CharsetOf(_response.ContentType));
}

Engine::Task<Engine::Bytes> SystemHttpClientResponse::GetBinaryContentAsync() const
{
    co_return _response.Body;
}

}
