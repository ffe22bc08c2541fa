/*
 * Pins down the JSON text that VessraObject writes and what JSONDecoder accepts, converts and
 * rejects. Reread joins the two: text is decoded and written back, or reduced to the bare reason
 * of the JSONParserError, so one kind of table covers success and failure. It is strict unless
 * told otherwise. Decoded scalars are compared as values instead, because the written text would
 * hide their types. The last tests cover what an error reveals in its different texts and how deep
 * a structure may go in either direction.
 */
#include "engine/core/Errors.h"
#include "vessra/core/message/JSONDecoder.h"
#include "vessra/core/message/TypeConverter.h"
#include "vessra/core/message/VessraObject.h"
#include "vessra/core/services/LogUtil.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Corvana::Vessra;
using namespace std::string_view_literals;

namespace
{

/// The text written back, or the reason why it cannot be read.
std::string Reread(std::string_view text, bool strict = true)
{
    try
    {
        return VessraObject::ConvertToJSONString(JSONDecoder(text, strict).getValue());
    }
    catch (const JSONParserError& error)
    {
        const std::string& message = error.Text();
        // The first " : " ends the error's prefix, so a colon within the reason survives:
        // "VessraObjectJSONParserError : Expecting : but found abc at position: 15" is cut down to
        // "Expecting : but found abc".
        const std::size_t start = message.find(" : ") + 3;
        return message.substr(start, message.find(" at position") - start);
    }
}

using TextCases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

}

TEST(JSONWriter, WritesTheBackendsDialect)
{
    const std::pair<VessraValue, std::string_view> cases[] = {
        {VessraObject{{"t", "user.login"}, {"data", VessraObject{{"list", VessraList{1, 2.5, true, nullptr}}}}},
         R"({"t":"user.login","data":{"list":[1,2.5,true,null]}})"},
        {VessraObject{{"params", "params"}}, R"({"param":"params"})"},
        {VessraList{0.1, 1e20, 12345678.f, 1.0 / 3, NAN, -INFINITY},
         "[0.1,1e+20,1.234568e+07,0.333333333333333,nan,-infinity]"},
        {VessraList{INT64_MIN, UINT64_MAX}, "[-9223372036854775808,18446744073709551615]"},
        {VessraList{Engine::Bytes{1, 255}, 'a'}, R"([[1,255],"a"])"},
        {"\b\t\n\f\r\"\\/\x01\x7F", R"("\b\t\n\f\r\"\\/\u0001\u007f")"},
        {"é😀\xC3!", R"("\u00e9\ud83d\ude00\ufffd!")"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(VessraObject::ConvertToJSONString(value), text);
}

TEST(JSONDecoder, GivesScalarsTheirExactTypes)
{
    // An integer takes the smallest signed type that holds it, and one past the 64-bit range
    // becomes a float, like any number with a fraction or exponent. An unknown escape keeps its
    // backslash. A surrogate without its partner becomes U+FFFD, and so does each byte of a broken
    // UTF-8 sequence, while a raw control character is let through.
    const std::pair<std::string_view, VessraValue> cases[] = {
        {"-0", 0},
        {"-2147483648", INT32_MIN},
        {"2147483648", 2147483648},
        {"9223372036854775808", 0x1p63f},
        {"1.0", 1.f},
        {"1E+2", 100.f},
        {"0.1", 0.1f},
        {"1e-99999999999999999999", 0.f},
        {"null", nullptr},
        {R"("\"\/\\\n\r\t\b\f")", "\"/\\\n\r\t\b\f"},
        {R"("\q\u00E9é\ud83d\ude00")", "\\qéé😀"},
        {R"("\ud83d\u0041\ude00")", "\uFFFDA\uFFFD"},
        {"\"\x01\xED\xA0!\"", "\x01\uFFFD\uFFFD!"},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(JSONDecoder(text, true).getValue(), value) << text;
}

TEST(JSONDecoder, SkipsCommentsAndKeepsTheLastOfDuplicateKeys)
{
    EXPECT_EQ(Reread("// note\n{ /* ** */ \"a\":1,\t\"\\u0062\":[\"\\n\",{}],\r\"a\":2} // end"),
              R"({"a":2,"b":["\n",{}]})");
    // A zero character ends the input. The sv suffix matters: without it the view would already
    // stop at that character and the rest would not reach the decoder.
    EXPECT_EQ(Reread("{}\0 ignored"sv), "{}");
}

TEST(JSONDecoder, SaysWhatIsWrong)
{
    for (const auto& [text, reason] : TextCases{
             {"", "Unexpected end of input"},
             {"[1", "Unexpected end of input"},
             {"01", "A digit cannot immediately follow 0"},
             {"1.", "Expecting a digit"},
             {"-", "Expecting a digit"},
             {"1e+", "Scientific notation number needs exponent value"},
             {"-1e39", "Number -Infinity is not valid!"},
             {"[1,]", "Unexpected ]"},
             {"[,]", "Unexpected ,"},
             {"[1 true]", "Expecting ] or , but found True"},
             {R"({"a":1,})", "Expecting string but found }"},
             {R"({"a" 1})", "Expecting : but found 1"},
             {R"({"a":1 "b"})", "Expecting } or , but found b"},
             {"{} x", "Unexpected x encountered"},
             {"0x1", "Unexpected x encountered"},
             {"{}{}", "Unexpected characters left in input stream!"},
             {"NaN", "Unexpected NaN"},
             {"Nan", "Expecting 'nan' but found Nan"},
             {"fals", "Expecting 'false' but found fals"},
             {"/*/", "Multi-line comment not closed"},
             {"/x", R"(Unexpected "x" encountered (expecting '/' or '*' ))"},
             {R"("a\)", "Unterminated string literal"},
             {R"("\u00g0")", " Excepted a hex digit, but found: g"},
         })
        EXPECT_EQ(Reread(text), reason) << text;
}

TEST(JSONDecoder, ForgivesMoreWhenLenient)
{
    // Lenient mode drops trailing commas, accepts a lone one and ignores text after the first
    // value, but a comma followed by an item is still an error. Hex digits are the bits of a
    // signed 32-bit number, so 0xFFFFFFFF is -1, and nine digits are too many.
    for (const auto& [text, result] : TextCases{
             {R"([[1,],[,],{"a":1,},{,}] rest)", R"([[1],[],{"a":1},{}])"},
             {"[NAN,0xFFFFFFFF,0x1f]", "[nan,-1,31]"},
             {"[,1]", "Leading commas are not supported. Expecting ']' but found 1"},
             {"{,1}", "Leading commas are not supported.  Expecting '}' but found 1"},
             {"0x", "Number in hex format require at least one hex digit after \"0x\""},
             {"-0x1", "Number in hex format takes no sign and at most 8 digits"},
             {"0x123456789", "Number in hex format takes no sign and at most 8 digits"},
         })
        EXPECT_EQ(Reread(text, false), result) << text;
}

TEST(JSONDecoder, QuotesTheInputInTheErrorsTextButNotInWhatALogShows)
{
    try
    {
        VessraObject::FromJSONString(R"({"token" "abc"})");
        // Reached only if nothing was thrown; without it the test would pass with no check made.
        FAIL();
    }
    catch (const JSONParserError& error)
    {
        EXPECT_EQ(error.Text(),
                  R"(VessraObjectJSONParserError : Expecting : but found abc at position: 15 near "{"token" "abc"}")");
        // Text() quotes the offending token and the input, while what() masks the token and leaves
        // the input out. As a std::string, this makes the comparison with what() one of characters
        // and not of pointers.
        const std::string safe = "VessraObjectJSONParserError : Expecting : but found *** at position: 15";
        EXPECT_EQ(error.what(), safe);
        EXPECT_EQ(Engine::Describe(std::current_exception()), safe) << "as the loop and the analytics hub write it";
        EXPECT_EQ(LogUtil::GetReducedException(std::current_exception()), "JSONParserError: " + safe);
    }
}

TEST(JSONDecoder, GivesARecordOnlyForAnObject)
{
    // The text null is a valid absent record and gives a null pointer. A list is valid JSON too,
    // so it fails as a conversion and not as a parser error.
    EXPECT_EQ(VessraObject::FromJSONString("null"), nullptr);
    EXPECT_THROW(VessraObject::FromJSONString("[1]"), ConversionError);
}

TEST(JSON, LimitsNesting)
{
    // 128 levels are the most the decoder accepts, and one more pair of brackets makes 129.
    const std::string deepest = std::string(128, '[') + std::string(128, ']');
    EXPECT_EQ(Reread(deepest), deepest);
    EXPECT_EQ(Reread("[" + deepest + "]"), "Nested too deeply");

    const auto cycle = VessraObject::Make();
    cycle->Set("self", cycle);
    // The record contains itself, so writing it would never end without the writer's own depth
    // limit.
    EXPECT_THROW(cycle->ToJSONString(), std::length_error);
    // Drops the record's pointer to itself, which would otherwise keep it alive after the test.
    cycle->Clear();
}
