#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Corvana::Vessra
{

/// Malformed JSON. `what()` gives the reason and the position only, with none of the input's strings or numbers, since
/// whatever logs or reports an error may show it; the input may hold credentials. `Text()` quotes the whole input.
class JSONParserError : public std::runtime_error
{
public:
    JSONParserError(std::string text, const std::string& summary) : std::runtime_error(summary), _text(std::move(text))
    {
    }

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}
