#pragma once

#include "vessra/core/message/JSONParserError.h"
#include "vessra/core/message/JSONTokenizer.h"
#include "vessra/core/message/VessraValue.h"

namespace Corvana::Vessra
{

/// Reads one JSON text at construction, or throws `JSONParserError`. Integers get 32 bits when they fit, else 64;
/// every other number is a float. Lenient mode also takes NaN, a trailing comma and text after the value.
class JSONDecoder
{
public:
    JSONDecoder(std::string_view text, bool strict);

    const VessraValue& getValue() const { return _value; }

private:
    JSONToken NextToken();
    VessraValue ParseValue(const JSONToken& token, int depth);
    VessraValue ParseArray(int depth);
    VessraValue ParseObject(int depth);
    void CheckDepth(int depth) const;
    [[noreturn]] void Refuse(std::string_view message, const JSONToken& found) const;

    bool _strict;
    JSONTokenizer _tokenizer;
    VessraValue _value;
};

}
