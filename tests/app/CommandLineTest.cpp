// The command line read into options: every option lands in its field, and a bad one is named.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"

namespace {
// Callers pass only what follows the program name; "skelmo" takes the first place here, as in the
// argv of main. It must go in before the pointers are gathered, since inserting moves the strings
// and would leave earlier c_str() pointers dangling.
CommandLine::Outcome Parse(std::vector<std::string> arguments, ShellOptions& options, std::string& message) {
    arguments.insert(arguments.begin(), "skelmo");
    std::vector<const char*> argv;
    argv.reserve(arguments.size());
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    // The array has no closing null pointer, so the count alone marks its end. The pointers stay
    // good for the whole call, as arguments is this function's own copy.
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options, message);
}
} // namespace

TEST(CommandLineTest, EveryOptionLandsInItsField) {
    ShellOptions options;
    std::string message;
    // Options without a value stand between those with one, so a flag that swallowed its neighbour
    // would shift the values behind it and fail a check below.
    ASSERT_EQ(Parse({"--headless", "--window", "720x1280",   "--frames", "300",      "--dt",  "0.02",
                     "--seed",     "42",       "--data-dir", "/tmp/d",   "--script", "s.txt", "--screenshot",
                     "o.png",      "--report", "--autoplay", "--demo",   "--font",   "f.ttf"},
                    options, message),
              CommandLine::Outcome::Run)
        << message;
    EXPECT_TRUE(options.isHeadless);
    EXPECT_EQ(options.windowWidth, 720);
    EXPECT_EQ(options.windowHeight, 1280);
    EXPECT_EQ(options.frames, 300);
    EXPECT_FLOAT_EQ(options.frameTime, 0.02f);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.script, "s.txt");
    EXPECT_EQ(options.screenshot, "o.png");
    EXPECT_EQ(options.font, "f.ttf");
    EXPECT_TRUE(options.hasReport && options.isAutoplay && options.isDemo);
}

TEST(CommandLineTest, DefaultsAreAPortraitWindowAtSixtyFramesASecond) {
    ShellOptions options;
    std::string message;
    ASSERT_EQ(Parse({}, options, message), CommandLine::Outcome::Run);
    EXPECT_EQ(options.windowWidth, 540);
    EXPECT_EQ(options.windowHeight, 960);
    EXPECT_FLOAT_EQ(options.frameTime, 1.0f / 60.0f);
    // Each of the four is read as a truth value, so frames and seed must convert to false when not
    // given.
    EXPECT_FALSE(options.frames || options.seed || options.isHeadless || options.isFullscreen);
    EXPECT_EQ(options.renderer, RendererRequest::Auto);
}

TEST(CommandLineTest, TheRendererIsChosenByName) {
    for (const auto& [name, request] :
         {std::pair{"auto", RendererRequest::Auto}, std::pair{"gpu", RendererRequest::Gpu},
          std::pair{"software", RendererRequest::Software}}) {
        // Fresh options each round, so an earlier choice cannot pass for this one. The "auto" row
        // equals the default and shows only that the name is accepted.
        ShellOptions options;
        std::string message;
        ASSERT_EQ(Parse({"--renderer", name}, options, message), CommandLine::Outcome::Run) << message;
        EXPECT_EQ(options.renderer, request) << name;
    }
}

TEST(CommandLineTest, ABadArgumentIsNamed) {
    // Each row pairs arguments with the option the message must name. "--renderer software" is
    // accepted alone in the test above, so the last row fails only through its pairing with
    // --headless.
    const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
        {{"--window", "10x10"}, "--window"},
        {{"--window", "axb"}, "--window"},
        {{"--frames", "-5"}, "--frames"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "5"}, "--dt"},
        {{"--seed", "-1"}, "--seed"},
        {{"--what"}, "--what"},
        {{"--frames"}, "--frames"},
        {{"--headless", "--fullscreen"}, "--fullscreen"},
        {{"--renderer", "vulkan"}, "--renderer"},
        {{"--headless", "--renderer", "software"}, "--renderer"},
    };
    for (const auto& [arguments, named] : cases) {
        ShellOptions options;
        std::string message;
        EXPECT_EQ(Parse(arguments, options, message), CommandLine::Outcome::Error) << named;
        // Only the option's name is looked for, so the rest of the message can be reworded freely.
        EXPECT_NE(message.find(named), std::string::npos) << message;
    }
}
