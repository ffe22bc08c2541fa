/*
 * Checks the MessagePack writer and reader against bytes spelled out in hex, against each other
 * and against the JSON library's own encoder. FromHex and ToHex translate between bytes and the
 * tables' notation, Encode strips the wrapping that the serializer needs, and Decode parses a hex
 * string. Together they show that values are written in a compact form and read back with the type
 * that form implies, that damaged input ends in a MessagePackException, and that nesting is
 * limited both ways.
 */
#include "engine/core/Json.h"
#include "vessra/core/message/MessagePackDeserializer.h"
#include "vessra/core/message/MessagePackSerializer.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

using namespace Corvana::Vessra;

namespace
{

// Expects two digits per byte with exactly one space between, hence the step of 3: in "CC 80" the
// bytes start at 0 and 3. The layout is not checked.
Engine::Bytes FromHex(std::string_view hex)
{
    Engine::Bytes bytes;
    for (std::size_t at = 0; at < hex.size(); at += 3)
        bytes.push_back(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    return bytes;
}

std::string ToHex(Engine::ByteView bytes)
{
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

/// The encoding of `value` alone, without the one-entry map that carries it through the serializer.
Engine::Bytes Encode(const VessraValue& value)
{
    MessagePackSerializer serializer(0);
    // The value travels under an empty key, so the output starts with 81 for a map of one entry
    // and A0 for the empty string. Skipping these two bytes leaves the value's encoding.
    const auto bytes = serializer.Serialize(VessraObject::Make({{"", value}})).subspan(2);
    // Copied because the serializer, whose buffer the span may refer to, ends with this function.
    return {bytes.begin(), bytes.end()};
}

VessraValue Decode(std::string_view hex)
{
    return MessagePackDeserializer::Parse(FromHex(hex));
}

VessraObject RecordOfSize(int count)
{
    VessraObject record;
    // Each Set adds a fresh key, since the count doubles as key and value: "0" holds 0, "1" holds
    // 1 and so on.
    while (record.Count() < count)
        record.Set(std::to_string(record.Count()), record.Count());
    return record;
}

}

TEST(MessagePack, WritesTheSmallestFormAndReadsItWithThatFormsType)
{
    // Each case gives the value written, its bytes and the value read. The last can differ in
    // type, because the bytes carry only their form: 255LL takes one byte after CC and returns as
    // an int. An unsigned 64-bit value is the exception to the smallest form: 5ULL fills all eight
    // bytes and so keeps its type. The stray byte FF in the text becomes the three bytes of
    // U+FFFD, giving a length of 5.
    const std::tuple<VessraValue, std::string_view, VessraValue> cases[] = {
        {127, "7F", 127},
        {128, "CC 80", 128},
        {255LL, "CC FF", 255},
        {256, "CD 01 00", std::uint16_t{256}},
        {65535, "CD FF FF", std::uint16_t{65535}},
        {65536, "CE 00 01 00 00", 65536u},
        {4294967295, "CE FF FF FF FF", 4294967295u},
        {4294967296, "D3 00 00 00 01 00 00 00 00", 4294967296},
        {-1, "FF", -1},
        {-32, "E0", -32},
        {-33, "D0 DF", -33},
        {-128, "D0 80", -128},
        {-129, "D1 FF 7F", -129},
        {-32769, "D2 FF FF 7F FF", -32769},
        {-2147483648, "D2 80 00 00 00", INT32_MIN},
        {-2147483649, "D3 FF FF FF FF 7F FF FF FF", -2147483649},
        {5ULL, "CF 00 00 00 00 00 00 00 05", 5ULL},
        {std::uint16_t{5}, "05", 5},
        {1.5f, "CA 3F C0 00 00", 1.5f},
        {1.5, "CB 3F F8 00 00 00 00 00 00", 1.5},
        {nullptr, "C0", nullptr},
        {false, "C2", false},
        {true, "C3", true},
        {"é\xFF", "A5 C3 A9 EF BF BD", "é\uFFFD"},
    };
    for (const auto& [written, hex, read] : cases)
    {
        EXPECT_EQ(ToHex(Encode(written)), hex);
        EXPECT_EQ(Decode(hex), read) << hex;
    }
}

TEST(MessagePack, SwitchesHeadersAtEachSizeLimit)
{
    // Sizes sit on both sides of the limits, such as 31 and 32 for text or 15 and 16 for lists and
    // maps. 40000 is 9C 40, with the top bit set, so it fails if a 16-bit length is read as
    // signed.
    const std::pair<VessraValue, std::string_view> cases[] = {
        {std::string(31, 'a'), "BF"},
        {std::string(32, 'a'), "D9 20"},
        {std::string(256, 'a'), "DA 01 00"},
        {std::string(40000, 'a'), "DA 9C 40"},
        {std::string(65536, 'a'), "DB 00 01 00 00"},
        {Engine::Bytes(255, 1), "C4 FF"},
        {Engine::Bytes(40000, 1), "C5 9C 40"},
        {Engine::Bytes(65536, 1), "C6 00 01 00 00"},
        {VessraList(15), "9F"},
        {VessraList(16), "DC 00 10"},
        {VessraList(65536), "DD 00 01 00 00"},
        {RecordOfSize(15), "8F"},
        {RecordOfSize(16), "DE 00 10"},
        {RecordOfSize(65536), "DF 00 01 00 00"},
    };
    for (const auto& [value, header] : cases)
    {
        const Engine::Bytes bytes = Encode(value);
        // Only as many bytes as the expected header has are compared here; the content is covered
        // by the next check, which parses the whole and encodes it again.
        EXPECT_EQ(ToHex(Engine::ByteView(bytes).first(FromHex(header).size())), header);
        EXPECT_TRUE(Encode(MessagePackDeserializer::Parse(bytes)) == bytes) << header;
    }
}

TEST(MessagePack, AgreesWithAnotherImplementation)
{
    const auto json =
        Engine::Json::parse(R"({"t":"attr.getAll","id":70000,"data":{"params":[-200,0.1,"日本",null,{}]}})");
    const Engine::Bytes theirs = Engine::Json::to_msgpack(json);
    // The record is built from the library's own dump and keeps its key order, without which the
    // bytes could not match one for one.
    EXPECT_EQ(Encode(VessraObject::FromLibraryJSONString(json.dump())), theirs);
    EXPECT_EQ(MessagePackDeserializer::Parse(theirs).Record()->ToLibraryJSONString(), json.dump());
}

TEST(MessagePack, ReadsWhatItNeverWrites)
{
    // Extensions and the unused byte C1 are read as null, but their full length is skipped so that
    // the next item is found: C7 02 01 takes AA BB with it. A repeated key keeps the last value, a
    // key that is not text becomes an empty one, broken UTF-8 is replaced, and bytes after the
    // first value are ignored.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"82 A1 61 D4 01 05 A1 62 01", R"({"a":null,"b":1})"},
        {"94 C7 02 01 AA BB C1 D6 01 00 00 00 00 07", "[null,null,null,7]"},
        {"82 A1 61 01 D9 01 61 02", R"({"a":2})"},
        {"82 CD 01 00 01 A1 FF A2 C3 21", R"({"":1,"\ufffd":"\ufffd!"})"},
        {"01 02", "1"},
    };
    for (const auto& [hex, json] : cases)
        EXPECT_EQ(VessraObject::ConvertToJSONString(Decode(hex)), json);

    // The position is both input and output: parsing starts at the second byte, takes CC 80 and
    // stops at 3, where the next value begins.
    std::size_t position = 1;
    EXPECT_EQ(MessagePackDeserializer::Parse(FromHex("01 CC 80 02"), position), 128);
    EXPECT_EQ(position, 3u);
}

TEST(MessagePack, RefusesEveryTruncationAndImpossibleCounts)
{
    const Engine::Bytes whole = Encode(VessraObject{{"a", VessraList{300, 1.5, "text", Engine::Bytes{1, 2}}}});
    // Every proper prefix is tried, the empty one included. As the list spans the whole encoding,
    // no prefix is complete.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(MessagePackDeserializer::Parse({whole.data(), length}), MessagePackException) << length;
    // Each form announces 4294967295 bytes or items with a single byte behind it, so the count has
    // to be refused and not believed.
    for (const std::string form : {"C6", "C9", "DB", "DD", "DF"})
        EXPECT_THROW(Decode(form + " FF FF FF FF 00"), MessagePackException) << form;
}

TEST(MessagePack, LimitsNesting)
{
    // Each 0x91 opens a list of one item, which makes 128 nested lists around a 0. Parsing accepts
    // them, but Encode adds its map as level 129 and fails.
    Engine::Bytes lists(128, 0x91);
    lists.push_back(0);
    const VessraValue deepest = MessagePackDeserializer::Parse(lists);
    EXPECT_THROW(Encode(deepest), MessagePackException);

    lists.insert(lists.begin(), 0x91);
    EXPECT_THROW(MessagePackDeserializer::Parse(lists), MessagePackException);
    // Each 0x81 opens a map whose key is again a map, so the limit has to hold for keys as well as
    // values.
    EXPECT_THROW(MessagePackDeserializer::Parse(Engine::Bytes(1'000'000, 0x81)), MessagePackException)
        << "maps as keys";
}

TEST(MessagePack, LeavesThePrefixToTheCallerEvenWhenTheBufferGrows)
{
    MessagePackSerializer serializer(4);
    serializer.GetBuffer()[1] = 0xAB;
    // Writing starts at offset 2, so the caller's 00 AB stays in front although the eight bytes
    // outgrow the initial 4. Without an offset, as in the next call, output starts at the
    // beginning.
    EXPECT_EQ(ToHex(serializer.Serialize(2, VessraObject::Make({{"a", "bc"}}))), "00 AB 81 A1 61 A2 62 63");
    EXPECT_EQ(ToHex(serializer.Serialize(nullptr)), "C0");
}
