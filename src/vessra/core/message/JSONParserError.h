#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Corvana::Vessra
{

/// Malformed JSON. `what()` quotes the whole input, which may hold credentials: log `Summary()` instead.
class JSONParserError : public std::runtime_error
{
public:
    JSONParserError(std::string summary, std::string_view input)
        : std::runtime_error(summary + " near \"" + std::string(input) + '"'), _summary(std::move(summary))
    {
    }

    /// The reason and the position.
    const std::string& Summary() const { return _summary; }

private:
    std::string _summary;
};

}
