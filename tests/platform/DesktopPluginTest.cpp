// The plug-in stand-in's share: Base64 PNG in, a file under shares/ out, never over an earlier one;
// bad text, a payload that is not a PNG and an unwritable folder each log one line and write nothing.
// Also the local game service's own file: a damaged one is set aside, a new one appears whole.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Base64.h"
#include "engine/base/Debug.h"
#include "engine/core/MessageDispatch.h"
#include "engine/render/RgbPicture.h"
#include "platform/DesktopPlugin.h"
#include "platform/LocalGameService.h"
#include "platform/Png.h"
#include "tests/support/TempDir.h"

namespace {
// Catches every log line and the clipboard text in fields, so the tests can count what a call
// logged and see what it copied. The plug-ins and services are locals of the tests and are
// destroyed before the fixture's fields.
class DesktopPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture, so it is removed before the fixture goes away.
    void TearDown() override { Debug::SetSink({}); }

    // Builds a plug-in whose clock stands still. Two shares from it get the same time stamp, which
    // is what forces the second file name to differ by a suffix.
    DesktopPlugin MakePlugin(std::filesystem::path sharesDir) {
        DesktopPlugin::Options options;
        options.sharesDir = std::move(sharesDir);
        options.setClipboard = [this](const std::string& text) { clipboard = text; };
        // 2026-12-23 14:05:09 local time.
        std::tm when{};
        // tm_year counts from 1900 and tm_mon from 0, so 126 is 2026 and 11 is December.
        when.tm_year = 126, when.tm_mon = 11, when.tm_mday = 23, when.tm_hour = 14, when.tm_min = 5, when.tm_sec = 9;
        // A negative value lets mktime work out daylight saving itself, so the hour stays 14 in
        // whatever zone the test runs.
        when.tm_isdst = -1;
        const auto now = std::chrono::system_clock::from_time_t(std::mktime(&when));
        options.now = [now] { return now; };
        return DesktopPlugin(std::move(options), dispatch);
    }
    // Red follows the column, green the row, and the sides differ, so swapped axes or mixed-up
    // channels would show. The last pixel is (180, 200, 200), so no value wraps past 255.
    static RgbPicture Pattern() {
        RgbPicture picture(7, 5);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                uint8_t* pixel = picture.At(x, y);
                pixel[0] = static_cast<uint8_t>(x * 30), pixel[1] = static_cast<uint8_t>(y * 50), pixel[2] = 200;
            }
        return picture;
    }

    TempDir dir;
    MessageDispatch dispatch;
    std::vector<std::string> lines;
    std::string clipboard;
};
} // namespace

TEST_F(DesktopPluginTest, ASharedPngRoundTripsThroughBase64IntoANewFileEachTime) {
    DesktopPlugin plugin = MakePlugin(dir.Path() / "shares");
    const RgbPicture sent = Pattern();
    const std::string text = Base64::Encode(Png::Encode(sent));

    const std::filesystem::path first = plugin.ShareImage("#tag", "the message", text);
    // The very same input again: the plug-in must not reuse or overwrite the first file.
    const std::filesystem::path second = plugin.ShareImage("#tag", "the message", text);
    EXPECT_EQ(first.filename(), "skelmo-20261223-140509.png");
    EXPECT_EQ(second.filename(), "skelmo-20261223-140509-2.png");
    EXPECT_EQ(plugin.Shares(), (std::vector<std::filesystem::path>{first, second}));
    // The message is what reaches the clipboard callback, without the tag.
    EXPECT_EQ(clipboard, "the message");
    RgbPicture saved;
    ASSERT_TRUE(Png::ReadFile(first, saved));
    EXPECT_EQ(saved.width, sent.width);
    EXPECT_EQ(saved.height, sent.height);
    // The pixels are compared after decoding, so the test does not depend on how the PNG was
    // compressed.
    EXPECT_EQ(saved.pixels, sent.pixels);
}

TEST_F(DesktopPluginTest, BadInputOrAnUnwritableFolderLogsOneLineAndWritesNothing) {
    // A plain file stands where a parent folder is needed, so creating shares below it fails even
    // for a user whom permission bits would not stop.
    const std::filesystem::path blocked = dir.Path() / "blocked";
    std::ofstream(blocked) << "a file where the folder should be";
    // The start of a GIF, which encodes to valid Base64. This case therefore gets past the text
    // check and fails on the picture format.
    const uint8_t notPng[] = {'G', 'I', 'F', '8', '9', 'a', 0, 1, 2, 3};
    struct Case {
        std::filesystem::path folder;
        std::string base64;
        const char* logged;
    };
    const std::string png = Base64::Encode(Png::Encode(Pattern()));
    // The cases fail at three successive steps: decoding the text, recognising the PNG, writing
    // the file. The last one uses a good picture so that only the folder can be at fault.
    for (const Case& tried : {Case{dir.Path() / "shares", "not base64 at all!", "not valid Base64"},
                              Case{dir.Path() / "shares", Base64::Encode(notPng), "not a PNG"},
                              Case{blocked / "shares", png, "cannot write"}}) {
        SCOPED_TRACE(tried.logged);
        // The fixture's list lives through all cases, while each case expects exactly one line of
        // its own.
        lines.clear();
        DesktopPlugin plugin = MakePlugin(tried.folder);
        EXPECT_TRUE(plugin.ShareImage("#tag", "message", tried.base64).empty());
        EXPECT_TRUE(plugin.Shares().empty());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(tried.logged), std::string::npos) << lines[0];
        // The folder may be missing or may have been created, but it must not hold a file, not
        // even a partial one.
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "shares") &&
                     !std::filesystem::is_empty(dir.Path() / "shares"));
        // A failed share leaves the clipboard alone. The field is not reset between cases, so text
        // set by an earlier one would show here too.
        EXPECT_TRUE(clipboard.empty());
    }
}

TEST_F(DesktopPluginTest, ADamagedGameServiceFileIsSetAsideAndScoresStillRecord) {
    const std::filesystem::path file = dir.Path() / LocalGameService::FILE_NAME;
    // Bytes that do not begin with SQLite's header, so the file cannot be opened as a database.
    // The temporary stream is closed at the end of the statement, before the service starts.
    std::ofstream(file, std::ios::binary) << std::string(4096, '\x7f');
    LocalGameService service(file, true, dispatch, [] { return std::chrono::system_clock::now(); });
    service.ReportScore("board", 42);
    ASSERT_EQ(service.TopScores("board", 10).size(), 1u);
    EXPECT_EQ(service.TopScores("board", 10)[0].value, 42);
    // The damaged file is kept under a new name and not deleted.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / (std::string(LocalGameService::FILE_NAME) + ".damaged")));
    // Another process on the same folder reads what was recorded.
    LocalGameService reopened(file, true, dispatch, [] { return std::chrono::system_clock::now(); });
    // The first service is still alive here, so the score has to be readable through a second
    // connection while the first is open.
    EXPECT_EQ(reopened.TopScores("board", 10).size(), 1u);
}

// A first start builds the file under a temporary name and renames it whole, already in write-ahead-log mode; what a
// start killed while building left there is dropped.
TEST_F(DesktopPluginTest, ANewGameServiceFileAppearsWholeAndLeftoversOfAKilledStartGo) {
    const std::filesystem::path file = dir.Path() / LocalGameService::FILE_NAME;
    const std::filesystem::path fresh = dir.Path() / (std::string(LocalGameService::FILE_NAME) + ".new");
    std::ofstream(fresh, std::ios::binary) << "left by a start killed early";
    // SQLite names a rollback journal after its database with -journal added, so this is the one a
    // build under the temporary name would leave behind.
    std::ofstream(dir.Path() / (fresh.filename().string() + "-journal"), std::ios::binary) << "half a journal";
    {
        // The inner scope closes the service before the folder is listed; SQLite's write-ahead-log
        // side files can exist while a connection is open.
        LocalGameService service(file, true, dispatch, [] { return std::chrono::system_clock::now(); });
        service.ReportScore("board", 7);
    }
    // The only line is the one for the score: clearing away the leftovers logs nothing.
    EXPECT_TRUE(lines.size() == 1 && lines[0].find("score 7") != std::string::npos) << lines.front();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    // An exact list, so neither the temporary file, its journal nor a write-ahead log may remain.
    EXPECT_EQ(names, std::vector<std::string>{LocalGameService::FILE_NAME});
    // The file format's read and write versions, 2 for write-ahead logging.
    std::string header(20, '\0');
    // Twenty bytes are just enough to reach the two version bytes at offsets 18 and 19.
    std::ifstream(file, std::ios::binary).read(header.data(), 20);
    EXPECT_EQ(header.substr(0, 6), "SQLite");
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
    LocalGameService reopened(file, true, dispatch, [] { return std::chrono::system_clock::now(); });
    ASSERT_EQ(reopened.TopScores("board", 10).size(), 1u);
    EXPECT_EQ(reopened.TopScores("board", 10)[0].value, 7);
}
