/*
 * Derives an error text and the decoded body from a response already received. Decoding takes its
 * charset from the content type, and each call does the work afresh.
 */
#include "framework/util/http/SystemHttpClientResponse.h"

#include "engine/core/Text.h"
#include "framework/util/TextEncoding.h"
#include "framework/util/http/HttpStatusName.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace Corvana::Framework
{

namespace
{

// The whole type is lower-cased first, so `text/html; Charset="UTF-8"` gives `utf-8`. The first
// charset parameter wins; without one the result is empty.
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
    return fmt::format("{0} {1}", _response.Status, HttpStatusName(_response.Status));
}

Engine::Task<std::string> SystemHttpClientResponse::GetStringContentAsync() const
{
    // DecodeText also gets called with an empty charset, when the type names none.
    co_return DecodeText(_response.Body, CharsetOf(_response.ContentType));
}

Engine::Task<Engine::Bytes> SystemHttpClientResponse::GetBinaryContentAsync() const
{
    co_return _response.Body;
}

}
