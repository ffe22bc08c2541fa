/*
 * Compares digests and Base64 text with fixed values, and checks that malformed Base64 yields no
 * value.
 */
#include "engine/net/Hash.h"

#include "engine/net/Base64.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

TEST(Hash, MatchesThePublishedDigests)
{
    EXPECT_EQ(ToHex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Base64, PadsEveryLength)
{
    // Lengths 0 to 3 cover each form of padding, and the last pair brings out both + and /.
    for (auto [plain, encoded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF", "+/8="}})
    {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
    }
}

TEST(Base64, RefusesOtherText)
{
    // Padding may be neither missing, surplus nor in the middle, and blanks and the URL alphabet
    // are refused.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9 ", "-_8="})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

}
}
