#pragma once

#include "engine/core/Task.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace Corvana::Framework
{
class IHttpClient;
}

namespace Corvana::Vessra
{

class VessraContext;

/// Uploads a finished log file to the backend's collector, one portion after the other.
class LogSender
{
public:
    /// A portion takes lines while it stays within this length. Its first line it takes whatever that is.
    static constexpr std::size_t MAX_PORTION_LENGTH = 200 * 1024;

    /// Takes all that it needs from the context now, so the upload may outlast it.
    explicit LogSender(const VessraContext* vessraContext);

    /// True when every portion was accepted; the first that is not ends the upload. Throws when reading fails.
    Engine::Task<bool> SendAsync(std::istream& reader) const;

private:
    /// `line` opens the portion. It is left holding the line that opens the next, or nothing at the end of the file.
    std::string GetPortionContent(std::istream& reader, std::optional<std::string>& line) const;
    Engine::Task<bool> Post(Framework::IHttpClient& client, std::string portion) const;

    std::string _apiKey;
    std::string _url;
    int _connectionId = 0;
    int _userId = 0;
};

}
