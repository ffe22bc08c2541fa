#include "vessra/core/message/JSONDecoder.h"

#include "vessra/core/message/VessraObject.h"

namespace Corvana::Vessra
{

using enum JSONTokenType;

namespace
{

/// JSON does not announce sizes. Most records fit in this many entries and so are allocated once.
constexpr std::size_t USUAL_ENTRY_COUNT = 8;

VessraValue ValueOf(const JSONToken& token)
{
    return std::visit([](auto held) { return VessraValue(held); }, token.value);
}

}

JSONDecoder::JSONDecoder(std::string_view text, bool strict)
    : _strict(strict), _tokenizer(text, strict), _value(ParseValue(NextToken(), 0))
{
    if (_strict && _tokenizer.getNextToken())
        _tokenizer.parseError("Unexpected characters left in input stream!");
}

JSONToken JSONDecoder::NextToken()
{
    const auto token = _tokenizer.getNextToken();
    if (!token)
        _tokenizer.parseError("Unexpected end of input");
    return *token;
}

VessraValue JSONDecoder::ParseValue(const JSONToken& token, int depth)
{
    switch (token.type)
    {
    case LEFT_BRACE: return ParseObject(depth);
    case LEFT_BRACKET: return ParseArray(depth);
    case TRUE:
    case FALSE:
    case NULL_VALUE:
    case STRING:
    case NUMBER: return ValueOf(token);
    default:
        if (token.type != NAN_VALUE || _strict)
            Refuse("Unexpected ", token);
        return ValueOf(token);
    }
}

VessraValue JSONDecoder::ParseArray(int depth)
{
    CheckDepth(depth);
    auto list = std::make_shared<VessraList>();
    JSONToken token = NextToken();
    if (!_strict && token.type == COMMA)
    {
        token = NextToken();
        if (token.type != RIGHT_BRACKET)
            Refuse("Leading commas are not supported. Expecting ']' but found ", token);
    }
    if (token.type == RIGHT_BRACKET)
        return list;

    do
    {
        list->push_back(ParseValue(token, depth + 1));

        const JSONToken separator = NextToken();
        if (separator.type == RIGHT_BRACKET)
            break;
        if (separator.type != COMMA)
            Refuse("Expecting ] or , but found ", separator);
        token = NextToken();
    } while (_strict || token.type != RIGHT_BRACKET);
    return list;
}

VessraValue JSONDecoder::ParseObject(int depth)
{
    CheckDepth(depth);
    auto record = std::make_shared<VessraObject>();
    JSONToken token = NextToken();
    if (!_strict && token.type == COMMA)
    {
        token = NextToken();
        if (token.type != RIGHT_BRACE)
            Refuse("Leading commas are not supported.  Expecting '}' but found ", token);
    }
    if (token.type == RIGHT_BRACE)
        return record;

    record->Reserve(USUAL_ENTRY_COUNT);
    do
    {
        if (token.type != STRING)
            Refuse("Expecting string but found ", token);
        const std::string key(std::get<std::string_view>(token.value));
        if (const JSONToken colon = NextToken(); colon.type != COLON)
            Refuse("Expecting : but found ", colon);
        record->Set(key, ParseValue(NextToken(), depth + 1));

        const JSONToken separator = NextToken();
        if (separator.type == RIGHT_BRACE)
            break;
        if (separator.type != COMMA)
            Refuse("Expecting } or , but found ", separator);
        token = NextToken();
    } while (_strict || token.type != RIGHT_BRACE);
    return record;
}

void JSONDecoder::CheckDepth(int depth) const
{
    if (depth >= MAX_NESTING_DEPTH)
        _tokenizer.parseError("Nested too deeply");
}

void JSONDecoder::Refuse(std::string_view message, const JSONToken& found) const
{
    const std::string text = ValueOf(found).As<std::string>().value();
    if (found.type == STRING || found.type == NUMBER)
        _tokenizer.parseError(message, text);
    _tokenizer.parseError(std::string(message) + text);
}

}
