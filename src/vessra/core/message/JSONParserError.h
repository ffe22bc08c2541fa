#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Corvana::Vessra
{

/// Malformed JSON. `what()` quotes the whole input, which may hold credentials: log `Summary()` instead.
class JSONParserError : public std::runtime_error
{
public:
    JSONParserError(const std::string& text, std::string summary)
        : std::runtime_error(text), _summary(std::move(summary))
    {
    }

    /// The reason and the position, with none of the input's strings or numbers.
    const std::string& Summary() const { return _summary; }

private:
    std::string _summary;
};

}
