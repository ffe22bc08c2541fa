/*
 * Covers the value and record types that messages are built from: conversion of single values and
 * lists, lookup with fallbacks, key order, comparison, disposal, the exchange with standard JSON
 * and the masking of credentials. ExpectConversions runs the tables for As, where an empty
 * optional means failure; TypeConverter reports the same kind of failure by throwing. Records are
 * held through pointers and can form cycles, which is why equality goes by identity for nested
 * records and Dispose has to cope with loops.
 */
#include "vessra/core/message/CredentialMask.h"
#include "vessra/core/message/TypeConverter.h"
#include "vessra/core/message/VessraObject.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Corvana::Vessra;
using testing::ElementsAre;

namespace
{

// T is named by the caller, because it cannot be deduced from the braces. A failing case prints
// the stored value as JSON.
template <typename T>
void ExpectConversions(std::initializer_list<std::pair<VessraValue, std::optional<T>>> cases)
{
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(stored.template As<T>(), expected) << VessraObject::ConvertToJSONString(stored);
}

// Converts to an empty optional of whatever type a table uses.
constexpr auto FAILS = std::nullopt;

}

TEST(VessraValue, ConvertsToIntegersThatFit)
{
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked
    // after rounding: 2147483647.5 becomes 2147483648 and no longer fits. Text may have outer
    // spaces and one sign, but no fraction, exponent or hex prefix.
    ExpectConversions<int>({{5LL, 5},
                            {3'000'000'000, FAILS},
                            {std::uint16_t{300}, 300},
                            {2.5f, 2},
                            {3.5, 4},
                            {-2.5, -2},
                            {NAN, FAILS},
                            {2147483647.5, FAILS},
                            {true, 1},
                            {" 42 ", 42},
                            {"+7", 7},
                            {"+-7", FAILS},
                            {"4.2", FAILS},
                            {"1e3", FAILS},
                            {"0x10", FAILS},
                            {"", FAILS},
                            {nullptr, FAILS},
                            {VessraList{1}, FAILS}});
    // 0x1p63 is one more than the largest signed value, while its negative is exactly the
    // smallest.
    ExpectConversions<std::int64_t>({{UINT64_MAX, FAILS}, {0x1p63, FAILS}, {-0x1p63, INT64_MIN}});
    // -0.4 rounds to zero first, so it fits an unsigned type that refuses -1.
    ExpectConversions<std::uint64_t>({{-1, FAILS}, {"18446744073709551615", UINT64_MAX}, {-0.4, 0}});
    ExpectConversions<std::uint16_t>({{65535, 65535}, {65536, FAILS}});
}

TEST(VessraValue, ConvertsToFlagsAndFloats)
{
    // Text has to spell true or false, in any case and with spaces around it. Numbers are true
    // unless zero, NaN included, so 2 converts but the text "1" does not.
    ExpectConversions<bool>({{" TRUE ", true}, {"false", false}, {"1", FAILS}, {0, false}, {2, true}, {NAN, true}});
    // Commas may group the digits before the point but not after it: " -1,234.5e1 " is -12345.
    // Text too large for a float fails, whereas the double 1e39 turns into infinity; text too
    // small becomes 0.
    ExpectConversions<float>({{" -1,234.5e1 ", -12345.f},
                              {".5", .5f},
                              {"1e39", FAILS},
                              {"1e-999", 0.f},
                              {"-Infinity", -INFINITY},
                              {1e39, INFINITY},
                              {"inf", FAILS},
                              {"1.2,3", FAILS},
                              {"1e", FAILS},
                              {"", FAILS}});
    // Widening keeps the float's exact value, which is not the double 0.1. The text that was too
    // large for a float fits here.
    ExpectConversions<double>({{0.1f, double{0.1f}}, {"1e39", 1e39}, {true, 1.0}});
}

TEST(VessraValue, ConvertsToInvariantText)
{
    // The switch to an exponent depends on the type's precision: the float 1e8 is written as
    // 1E+08, while the double 1e14 is still written out. Small numbers switch between 0.0001 and
    // 1E-05.
    ExpectConversions<std::string>({{true, "True"},
                                    {-7, "-7"},
                                    {0.1f, "0.1"},
                                    {1e8f, "1E+08"},
                                    {1e-5, "1E-05"},
                                    {1e-4, "0.0001"},
                                    {1e14, "100000000000000"},
                                    {1.5e20, "1.5E+20"},
                                    {-INFINITY, "-Infinity"},
                                    {VessraObject(), FAILS}});
}

TEST(VessraObject, TellsAMissingKeyFromAnAbsentValue)
{
    // SafeGetValue<int> uses the fallback for a missing key and for a stored null alike.
    // SafeGetString and the optional form use it only for the missing key; a stored null gives
    // them an empty string or nullopt.
    const VessraObject record{{"absent", nullptr}, {"number", 5}};
    EXPECT_EQ(record.SafeGetValue("missing", 7), 7);
    EXPECT_EQ(record.SafeGetValue("absent", 9), 9);
    EXPECT_EQ(record.SafeGetString("missing", "x"), "x");
    EXPECT_EQ(record.SafeGetString("absent", "x"), "");
    EXPECT_EQ(record.SafeGetValue<std::optional<std::string>>("absent", "x"), std::nullopt);
    EXPECT_EQ(record.SafeGetValue<std::optional<std::string>>("number"), "5");
    EXPECT_TRUE(record["missing"].IsAbsent());

    // Starts out non-null to show that a failed lookup resets it. A stored null counts as a found
    // record pointer, so the last call succeeds.
    VessraObjectPtr nested = VessraObject::Make();
    EXPECT_FALSE(record.TryGetValue("number", nested));
    EXPECT_EQ(nested, nullptr);
    EXPECT_TRUE(record.TryGetValue("absent", nested));
}

TEST(VessraObject, KeepsOrderAndFindsKeysAtAnySize)
{
    for (const int size : {3, 32, 33, 34, 1000})
    {
        VessraObject record;
        // Keys go in from the highest down, so insertion order differs from numeric order: the
        // first key is the size itself and the last is "1".
        for (int number = size; number > 0; --number)
            record.Add(std::to_string(number), number);
        // Replacing a value leaves the key in its place, which the check of the first value below
        // relies on.
        record.Set(std::to_string(size), "replaced");
        EXPECT_THROW(record.Add("1", 0), std::invalid_argument);
        EXPECT_TRUE(record.Remove("2"));
        EXPECT_FALSE(record.Remove("2"));

        EXPECT_EQ(record.Count(), size - 1);
        EXPECT_EQ(record.Values().front(), "replaced");
        EXPECT_EQ(record.Keys().back(), "1");
        // Removing "2" must not disturb the lookup of the keys behind it. The loop stops short of
        // the size, whose value is now text, and the removed key gives the fallback 0.
        for (int number = 1; number < size; ++number)
            EXPECT_EQ(record.SafeGetValue(std::to_string(number), 0), number == 2 ? 0 : number);
    }
}

TEST(VessraObject, ContentEqualsComparesTypesAndIdentityButNotOrder)
{
    const auto equal = [](VessraObject first, VessraObject second) {
        return VessraObject::ContentEquals(VessraValue(first).Record(), VessraValue(second).Record());
    };
    const auto shared = VessraObject::Make();
    // NaN counts as equal to NaN here, and the nested record matches because both sides hold the
    // same object.
    EXPECT_TRUE(equal({{"a", 1}, {"b", shared}, {"c", NAN}}, {{"c", NAN}, {"b", shared}, {"a", 1}}));
    EXPECT_FALSE(equal({{"a", 1}}, {{"a", 1LL}}));
    // Both sides have one entry holding null, so a comparison that took a missing key for null
    // would wrongly call them equal.
    EXPECT_FALSE(equal({{"a", nullptr}}, {{"b", nullptr}}));
    // Two empty records are still different objects, and nested records are not compared by
    // content.
    EXPECT_FALSE(equal({{"a", shared}}, {{"a", VessraObject::Make()}}));
    EXPECT_TRUE(VessraObject::ContentEquals(nullptr, nullptr));
    EXPECT_FALSE(VessraObject::ContentEquals(shared, nullptr));
}

TEST(VessraObject, DisposeEmptiesNestedRecordsEvenInACycle)
{
    const auto inner = VessraObject::Make({{"a", 1}});
    const auto outer = VessraObject::Make({{"inner", inner}});
    inner->Set("outer", outer);
    // The inner record leads back to the outer one, so disposal has to end in spite of the loop.
    // Emptying both also drops the pointers with which they keep each other alive.
    outer->Dispose();
    EXPECT_EQ(inner->Count() + outer->Count(), 0);
}

TEST(VessraObject, HoldsConvertiblesEnumerationsAndTypedLists)
{
    struct Badge : IVessraObjectConvertable
    {
        VessraObjectPtr ConvertToVessraObject() const override { return VessraObject::Make({{"id", 4}}); }
    };
    enum class Suit
    {
        Hearts = 2
    };
    // Typed content is turned into plain values: each Badge into the record from its
    // ConvertToVessraObject, the enumeration into its number 2, and the flags into a list. Reading
    // with the enumeration's type turns the number back.
    const VessraObject record{{"badges", std::vector<Badge>(2)}, {"suit", Suit::Hearts}, {"flags", std::vector{true}}};
    EXPECT_EQ(record.ToJSONString(), R"({"badges":[{"id":4},{"id":4}],"suit":2,"flags":[true]})");
    EXPECT_EQ(record.SafeGetValue<Suit>("suit"), Suit::Hearts);
}

TEST(VessraObject, CrossesToAndFromStandardJson)
{
    // In contrast to ToJSONString, this form keeps the key "params" and leaves "é" unescaped. Ten
    // decimals and 3000000000 come back unchanged, and so does the key order.
    const std::string text = R"({"params":[1,0.1234567891,null],"b":{"c":"é"},"a":3000000000})";
    EXPECT_EQ(VessraObject::FromLibraryJSONString(text)->ToLibraryJSONString(), text);
    // A document that is not an object is wrapped under "data", so the result is a record in any
    // case, even for null. Text that does not parse throws.
    EXPECT_EQ(VessraObject::FromLibraryJSONString("[1,2]")->ToJSONString(), R"({"data":[1,2]})");
    EXPECT_EQ(VessraObject::FromLibraryJSONString("null")->ToJSONString(), R"({"data":null})");
    EXPECT_THROW(VessraObject::FromLibraryJSONString("{"), std::invalid_argument);
}

TEST(TypeConverter, ConvertsListsItemByItemAndReportsFailure)
{
    // Null on its own gives a default, 0 or an empty list, but a null inside a list of integers is
    // an error. Bytes convert like a list of numbers, whereas a single number is not taken for a
    // list of one.
    EXPECT_EQ(TypeConverter::Convert<int>(nullptr), 0);
    EXPECT_THAT(TypeConverter::Convert<std::vector<int>>(VessraList{std::uint16_t{1}, "2"}), ElementsAre(1, 2));
    EXPECT_THAT(TypeConverter::Convert<std::vector<std::string>>(Engine::Bytes{7}), ElementsAre("7"));
    EXPECT_THAT(TypeConverter::Convert<std::vector<int>>(nullptr), ElementsAre());
    EXPECT_THROW(TypeConverter::Convert<int>("abc"), ConversionError);
    EXPECT_THROW(TypeConverter::Convert<std::vector<int>>(5), ConversionError);
    EXPECT_THROW(TypeConverter::Convert<std::vector<int>>(VessraList{1, nullptr}), ConversionError);
}

TEST(CredentialMask, HidesEveryCredentialAtAnyDepthAndLeavesTheOriginal)
{
    for (const char* key : {"ckey", "auth", "authInt", "password", "token", "login", "loginInt", "uid"})
    {
        // The credential appears at the top and again in a record inside a list, next to a
        // harmless entry that has to survive.
        const VessraObject record{{key, "secret"}, {"list", VessraList{VessraObject{{key, "secret"}, {"n", 1}}}}};
        // Doubled braces are literal ones for the formatter, and {0} puts the key in both places.
        EXPECT_EQ(CredentialMask::Apply(record).ToJSONString(),
                  fmt::format(R"({{"{0}":"***","list":[{{"{0}":"***","n":1}}]}})", key));
        // Masking works on a copy, so the record still holds its value and can be used after it
        // was logged.
        EXPECT_EQ(record[key], "secret");
    }
}
