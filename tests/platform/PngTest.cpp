/*
 * Encodes small generated pictures to PNG in memory and on disk, decodes them again and compares
 * every byte. Round trips alone would not notice an error made the same way in both directions, so
 * one test exchanges files with libpng itself. The failure tests feed in damaged data, malformed
 * pictures and unusable paths, and look for a log line as well as the false or empty result. The
 * fixture supplies both the captured log and a folder that lasts for one test.
 */
#include "platform/Png.h"

#include "engine/base/Debug.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
// Collects log lines for the life of a test.
class PngTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetSink([this](std::string_view line) { lines.emplace_back(line); });
        // The test's name is part of the path, so tests of this fixture running side by side do
        // not delete each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("skelmo_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    // The sink points at the fixture and has to go before the fixture does.
    void TearDown() override {
        Debug::SetSink({});
        std::filesystem::remove_all(folder);
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
    std::filesystem::path folder;
};

// Every byte value in every channel, alpha 0 with colour included, at an odd size.
Picture Noise(int width, int height) {
    Picture picture(width, height);
    // 97 is odd, so its multiples run through all byte values, and i / 7 shifts the pattern so
    // that rows and channels do not line up. For i = 8 this is 776 + 1 = 777, stored as 9.
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<uint8_t>((i * 97 + i / 7) % 256);
    return picture;
}

RgbPicture RgbNoise(int width, int height) {
    RgbPicture picture(width, height);
    // Another step than in the picture with alpha; i = 10 gives 310 + 2 = 312, stored as 56.
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<uint8_t>((i * 31 + i / 5) % 256);
    return picture;
}

bool StartsWithPngSignature(const std::vector<uint8_t>& bytes) {
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size is tested first, so the comparison never reads past a short buffer. Eight bytes
    // exactly is a signature with nothing behind it and does not count.
    return bytes.size() > 8 && std::equal(signature, signature + 8, bytes.begin());
}
} // namespace

TEST_F(PngTest, RgbaRoundTripIsExact) {
    const Picture original = Noise(37, 23);
    const std::vector<uint8_t> bytes = Png::Encode(original);
    ASSERT_TRUE(StartsWithPngSignature(bytes));
    Picture decoded;
    ASSERT_TRUE(Png::Decode(bytes, decoded));
    EXPECT_EQ(decoded.width, 37);
    EXPECT_EQ(decoded.height, 23);
    // Transparent pixels keep their colour values too: an encoder that multiplied by alpha or
    // cleared them would fail here.
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST_F(PngTest, RgbRoundTripIsExact) {
    const RgbPicture original = RgbNoise(41, 19);
    const std::vector<uint8_t> bytes = Png::Encode(original);
    ASSERT_TRUE(StartsWithPngSignature(bytes));
    RgbPicture decoded;
    ASSERT_TRUE(Png::Decode(bytes, decoded));
    EXPECT_EQ(decoded.width, 41);
    EXPECT_EQ(decoded.height, 19);
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST_F(PngTest, DecodingConvertsBetweenRgbAndRgba) {
    RgbPicture rgb(2, 1);
    rgb.pixels = {10, 20, 30, 200, 100, 50};
    Picture asRgba;
    ASSERT_TRUE(Png::Decode(Png::Encode(rgb), asRgba));
    // Alpha is added as 255, fully opaque.
    EXPECT_EQ(asRgba.pixels, (std::vector<uint8_t>{10, 20, 30, 255, 200, 100, 50, 255}));

    Picture rgba(2, 1);
    // One opaque and one fully transparent pixel: the first keeps its colour, the second turns
    // black when alpha is dropped.
    rgba.pixels = {10, 20, 30, 255, 200, 100, 50, 0};
    RgbPicture asRgb;
    ASSERT_TRUE(Png::Decode(Png::Encode(rgba), asRgb));
    EXPECT_EQ(asRgb.pixels, (std::vector<uint8_t>{10, 20, 30, 0, 0, 0})) << "alpha is laid over black";
}

// libpng's simplified interface stands in for every other PNG program: the file our writer makes
// must read top row first there, and a file made there must read the same way here.
TEST_F(PngTest, FilesKeepRowsTopToBottomForOtherPrograms) {
    constexpr int WIDTH = 3;
    constexpr int HEIGHT = 2;
    // Red in the top-left corner and blue in the bottom-right, the rest transparent black.
    std::vector<uint8_t> layout(WIDTH * HEIGHT * 4, 0);
    // Rows are stored top first with four bytes per pixel, so (2, 1) begins at byte (1 * 3 + 2) *
    // 4 = 20, the last pixel of 24 bytes.
    auto set = [&](int x, int y, std::array<uint8_t, 4> rgba) {
        std::copy(rgba.begin(), rgba.end(), layout.begin() + (y * WIDTH + x) * 4);
    };
    set(0, 0, {255, 0, 0, 255});
    set(2, 1, {0, 0, 255, 255});

    // The same picture built through At, with only the nonzero channels set. The comparison with
    // layout therefore also relies on a new Picture being zeroed.
    Picture original(WIDTH, HEIGHT);
    original.At(0, 0)[0] = 255;
    original.At(0, 0)[3] = 255;
    original.At(2, 1)[2] = 255;
    original.At(2, 1)[3] = 255;
    const auto path = folder / "picture.png";
    ASSERT_TRUE(Png::WriteFile(path, original));
    png_image image{};
    // libpng rejects the structure unless its version is set before the first call.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.string().c_str()));
    // Set between the two calls: the first fills in the file's own format, the second converts to
    // the one found here. The buffer size below depends on it as well.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> read(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows with the top one first, the order of layout.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr));
    EXPECT_EQ(image.width, static_cast<png_uint_32>(WIDTH));
    EXPECT_EQ(read, layout) << "our file, read by libpng";

    png_image made{};
    made.version = PNG_IMAGE_VERSION;
    made.width = WIDTH;
    made.height = HEIGHT;
    made.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call only reports how much memory is needed; the second writes the file and stores
    // the real length in size, to which the vector is then cut.
    ASSERT_TRUE(png_image_write_get_memory_size(made, size, 0, layout.data(), 0, nullptr));
    std::vector<uint8_t> bytes(size);
    ASSERT_TRUE(png_image_write_to_memory(&made, bytes.data(), &size, 0, layout.data(), 0, nullptr));
    bytes.resize(size);
    Picture decoded;
    ASSERT_TRUE(Png::Decode(bytes, decoded));
    EXPECT_EQ(decoded.pixels, layout) << "libpng's file, read by us";

    const RgbPicture rgb = RgbNoise(5, 4);
    // Written over the first picture at the same path, so the read below also shows that an
    // existing file is replaced.
    ASSERT_TRUE(Png::WriteFile(path, rgb));
    RgbPicture rgbDecoded;
    ASSERT_TRUE(Png::ReadFile(path, rgbDecoded));
    EXPECT_EQ(rgbDecoded.pixels, rgb.pixels);
}

TEST_F(PngTest, BadDataFailsCleanlyWithALogLine) {
    const std::vector<uint8_t> valid = Png::Encode(Noise(16, 16));
    std::vector<uint8_t> badCrc = valid;
    // Byte 20 is the first byte of the height: 8 of signature, 4 of length, 4 of type and 4 of
    // width come before it. The chunk's checksum no longer matches.
    badCrc[20] ^= 0xFF; // inside the header chunk
    // In order: nothing at all, bytes without the signature, the signature alone, a file cut in
    // half, and a damaged header.
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        std::vector<uint8_t>(valid.begin(), valid.begin() + 8),
        std::vector<uint8_t>(valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2)),
        badCrc,
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        lines.clear();
        // Given a size of its own so that a change by the failed decode would be seen; the valid
        // file is 16 wide.
        Picture picture(2, 2);
        EXPECT_FALSE(Png::Decode(cases[i], picture)) << "case " << i;
        EXPECT_EQ(picture.width, 2) << "a failed decode leaves the picture alone";
        RgbPicture rgb;
        EXPECT_FALSE(Png::Decode(cases[i], rgb)) << "case " << i;
        EXPECT_TRUE(Logged("Png:")) << "case " << i;
    }
}

TEST_F(PngTest, InvalidPicturesAndPathsFailWithALogLine) {
    Picture mismatched(4, 4);
    // A 4 by 4 picture needs 64 bytes, so the size and the data now disagree.
    mismatched.pixels.resize(10);
    EXPECT_TRUE(Png::Encode(mismatched).empty());
    EXPECT_TRUE(Png::Encode(Picture()).empty());
    EXPECT_TRUE(Png::Encode(RgbPicture(0, 3)).empty());
    EXPECT_TRUE(Logged("cannot encode"));

    // Missing parent folders are not created; the write fails.
    EXPECT_FALSE(Png::WriteFile(folder / "missing" / "folder" / "x.png", Noise(2, 2)));
    EXPECT_TRUE(Logged("cannot write"));
    Picture picture;
    EXPECT_FALSE(Png::ReadFile(folder / "absent.png", picture));
    EXPECT_TRUE(Logged("cannot open"));
    // This file exists and opens, so the failure comes from its content, unlike the absent one
    // above.
    std::ofstream(folder / "text.png") << "not a picture";
    EXPECT_FALSE(Png::ReadFile(folder / "text.png", picture));
}
