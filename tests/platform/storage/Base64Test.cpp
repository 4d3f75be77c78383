/*
 * Checks Base64 encoding and decoding against known texts, by round trip and with bad input.
 * Decode returns whether the text was good and hands the bytes back through its second argument.
 * That argument is often filled beforehand, to show that success replaces the old content and
 * failure leaves it alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/Base64.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

// The stored form of levelWeapon [1,0,0,0,0,1,0,0,0,0,0,0,0]: marker byte 1,
// then thirteen little-endian ints.
TEST(Base64, EncodesTheStoredLevelWeaponArray) {
    std::vector<uint8_t> bytes{1};
    // Lowest byte first, so 1 becomes 1, 0, 0, 0. With the marker that makes 1 + 13 * 4 = 53
    // bytes, which leaves two over after 17 groups of three, hence the single fill character.
    for (int v : {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})
        for (int b = 0; b < 4; ++b) bytes.push_back(uint8_t(v >> (8 * b)));
    ASSERT_EQ(bytes.size(), 53u);
    const std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text, "AQEAAAAAAAAAAAAAAAAAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    std::vector<uint8_t> back;
    ASSERT_TRUE(Base64::Decode(text, back));
    EXPECT_EQ(back, bytes);
}

TEST(Base64, StandardVectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded) << plain;
        std::vector<uint8_t> out{9, 9};
        EXPECT_TRUE(Base64::Decode(encoded, out)) << encoded;
        EXPECT_EQ(out, Bytes(plain)) << encoded;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(uint8_t(255 - i));
    const std::string text = Base64::Encode(all);
    // Both symbols must occur, or the round trip would not test the last two places of the
    // alphabet.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    std::vector<uint8_t> out;
    ASSERT_TRUE(Base64::Decode(text, out));
    EXPECT_EQ(out, all);
}

TEST(Base64, SkipsSpacesAndLineBreaks) {
    std::vector<uint8_t> out;
    ASSERT_TRUE(Base64::Decode(" Zm9v\r\nYmFy\t", out));
    EXPECT_EQ(out, Bytes("foobar"));
    // The space is dropped before characters are grouped in fours, so this reads as Zm8=.
    ASSERT_TRUE(Base64::Decode("Zm 8=", out));
    EXPECT_EQ(out, Bytes("fo"));
}

TEST(Base64, RejectsBadTextAndKeepsTheOutput) {
    const char* bad[] = {
        "Zg=",        // not a multiple of four
        "Zm9",        // missing fill
        "Zm9v!A==",   // outside the alphabet
        "Zm9-",       // URL alphabet is not ours
        "Z===",       // three fill characters
        "====",
        "Zg==Zm8=",   // fill in the middle
        "Zm=v",
    };
    for (const char* text : bad) {
        // Text such as Zg==Zm8= starts with a good group, so output written before the whole text
        // is checked would show here.
        std::vector<uint8_t> out{7, 7, 7};
        EXPECT_FALSE(Base64::Decode(text, out)) << text;
        EXPECT_EQ(out, (std::vector<uint8_t>{7, 7, 7})) << text;
    }
}
