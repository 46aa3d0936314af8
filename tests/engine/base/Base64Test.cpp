/*
 * Checks Base64::Encode and Base64::Decode with fixed pairs, a long round trip, text with line
 * breaks and malformed text, where Decode returns success as a bool and hands the bytes back
 * through its second argument.
 */
#include "engine/base/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}
} // namespace

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        // Old contents must be replaced, not appended to; for the empty text the result must end
        // up empty as well.
        std::vector<uint8_t> decoded = {1, 2, 3};
        EXPECT_TRUE(Base64::Decode(encoded, decoded)) << encoded;
        EXPECT_EQ(decoded, Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, RoundTripsEveryByteValueAndUsesTheFullAlphabet) {
    std::vector<uint8_t> bytes;
    bytes.reserve(256 * 3);
    // 7 is odd, so i * 7 runs through all 256 byte values in each block of 256, and i / 256 shifts
    // the later blocks by 1 and 2.
    for (int i = 0; i < 256 * 3; ++i)
        bytes.push_back(static_cast<uint8_t>(i * 7 + i / 256));
    const std::string text = Base64::Encode(bytes);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    std::vector<uint8_t> decoded;
    ASSERT_TRUE(Base64::Decode(text, decoded));
    EXPECT_EQ(decoded, bytes);
}

TEST(Base64Test, DecodingSkipsLineBreaks) {
    std::vector<uint8_t> decoded;
    EXPECT_TRUE(Base64::Decode("Zm9v\r\nYmFy\n", decoded));
    EXPECT_EQ(decoded, Bytes("foobar"));
}

TEST(Base64Test, DecodingRejectsMalformedText) {
    // Among these are a padded group followed by more text and the '-' and '_' of the URL-safe
    // alphabet.
    for (const char* bad : {"Zm9", "Zm9vY", "Zm 9v", "Zm9v!mFy", "Zg=a", "Z===", "Zg==Zm9v", "=Zm9", "Zm=v", "Zm-_"}) {
        std::vector<uint8_t> decoded = {9};
        EXPECT_FALSE(Base64::Decode(bad, decoded)) << bad;
        EXPECT_TRUE(decoded.empty()) << bad;
    }
}
