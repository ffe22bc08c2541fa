#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Time.h"

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// A GET, or a POST when it has a body. Only http and https addresses are ever fetched or followed.
struct HttpRequest
{
    std::string Url;
    HttpHeaders Headers;
    std::optional<std::string> Body;

    /// For the whole exchange, on the system's clock. Zero waits for ever.
    Seconds Timeout = 100s;

    /// If given, follows the share of the response's body that has arrived, from 0 to 1.
    std::shared_ptr<std::atomic<float>> Progress;
};

/// What a server answered, whatever its status.
struct HttpResponse
{
    int Status = 0;
    std::string ContentType;
    Bytes Body;

    bool IsSuccess() const { return Status >= 200 && Status <= 299; }
};

/// A request that ended without a response.
class HttpError : public std::runtime_error
{
public:
    enum class Reason
    {
        InvalidRequest,
        Connection,
        Certificate,
        Timeout,
        BodyTooLarge,
    };

    HttpError(Reason reason, const std::string& message) : std::runtime_error(message), _reason(reason) {}

    Reason Why() const { return _reason; }

private:
    Reason _reason;
};

/// False for text that could end a header line and begin another.
bool IsValidHeaderText(std::string_view text);

}
