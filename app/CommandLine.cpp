/*
 * Turns the arguments into ShellOptions in three stages: options are declared to CLI11, the parser
 * runs, and then come the checks that involve several options or a format of their own. Some
 * options write straight into the caller's struct. Others land in local variables first, because
 * they need converting or a test of whether they were given at all. The window and icon values are
 * stored during the checks, the other locals after the last one. An Error can therefore leave the
 * struct partly filled.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Version.h"

namespace {
// The smallest window that still shows the play area.
constexpr int MIN_WINDOW_SIDE = 16;
// The error text for a --dt that is not finite spells out this limit and the lower one, so a
// change here has to be made there too.
constexpr float MAX_FRAME_TIME = 1.0f;
// Both ends are accepted, and the error message for --write-icon is built from these two
// constants.
constexpr int MIN_ICON = 16;
constexpr int MAX_ICON = 1024;

// Splits at the first 'x', so "540x960" gives 540 and 960. In "540x960x2" the second part is
// "960x2", which fails because text is left over after the number.
bool ParseSize(std::string_view text, int& width, int& height) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    const std::string_view w = text.substr(0, cross), h = text.substr(cross + 1);
    // from_chars takes no leading space or plus sign and reports overflow as an error. The test on
    // end refuses trailing characters, as in "960px".
    auto parse = [](std::string_view part, int& value) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return !part.empty() && error == std::errc() && end == part.data() + part.size();
    };
    // The width is stored before the height is looked at: "540x" returns false with width already
    // 540. The minimum is tested last, which also turns away negative numbers.
    return parse(w, width) && parse(h, height) && width >= MIN_WINDOW_SIDE && height >= MIN_WINDOW_SIDE;
}
} // namespace

// The declarations bind references to options and to the locals below, so all of these must
// outlive app.parse. On Run, message is left as the caller passed it.
CommandLine::Outcome CommandLine::Parse(int argc, const char* const* argv, ShellOptions& options,
                                        std::string& message) {
    CLI::App app{std::string(Version::NAME) + " " + Version::NUMBER + ": a portrait arcade game", "skelmo"};
    app.get_formatter()->column_width(30);

    std::string window;
    std::string dataDir, script, screenshot, font;
    long long frames = 0;
    uint32_t seed = 0;
    app.add_option("--window", window, "Window size in pixels, WxH (default: the last size, else 540x960)");
    std::vector<std::string> icon;
    // Two values are required, so after a successful parse the vector is either empty or holds the
    // size text at 0 and the file at 1.
    app.add_option("--write-icon", icon, "Draw the application icon, SIZE pixels square, into a PNG FILE and exit")
        ->expected(2)
        ->type_name("SIZE FILE");
    app.add_flag("--fullscreen", options.isFullscreen, "Start fullscreen (F11 toggles)");
    app.add_flag("--headless", options.isHeadless, "No window, no audio device, fixed frame time");
    std::string renderer = "auto";
    // The option's handle is kept because the value alone cannot tell an explicit "--renderer
    // auto" from the default, and the headless check below needs to know.
    auto* rendererOption =
        app.add_option("--renderer", renderer,
                       "The window's renderer: auto (default: software where OpenGL would run on the CPU), gpu, or "
                       "software; SDL_RENDER_DRIVER, when set, wins")
            ->check(CLI::IsMember({"auto", "gpu", "software"}))
            ->type_name("auto|gpu|software");
    auto* framesOption =
        app.add_option("--frames", frames, "Stop after N frames")->check(CLI::Range(1LL, MAX_FRAMES))->type_name("N");
    app.add_option("--dt", options.frameTime, "Headless frame time in seconds (default 1/60)")
        ->check(CLI::Range(1e-6f, MAX_FRAME_TIME))
        ->type_name("S");
    // Zero is a valid seed, so whether one was given is read from the option's count and not from
    // the value.
    auto* seedOption = app.add_option("--seed", seed, "Seed the shared random generator")->type_name("N");
    app.add_option("--data-dir", dataDir, "Settings store and saved pictures (default: the per-user data folder)")
        ->type_name("DIR");
    std::string cacheDir;
    app.add_option("--cache-dir", cacheDir,
                   "Cache of generated pictures and sounds (default: $SKELMO_CACHE_DIR, else the per-user cache "
                   "folder)")
        ->type_name("DIR");
    app.add_flag("--no-cache", options.isCacheOff, "Make every picture and sound anew, reading and writing no cache");
    app.add_option("--script", script, "Scripted input, one event a line (see the README)")->type_name("FILE");
    app.add_option("--screenshot", screenshot, "Write the last frame as PNG")->type_name("FILE");
    app.add_flag("--report", options.hasReport, "Print a JSON summary at exit");
    app.add_flag("--autoplay", options.isAutoplay, "A bot plays through the same input path as a player");
    app.add_option("--autoplay-runs", options.autoplayRuns,
                   "The bot starts this many runs, then leaves the menus alone (default: plays on)")
        ->check(CLI::Range(1, 1000000))
        ->type_name("N");
    app.add_flag("--demo", options.isDemo, "Show the shell's demo scene instead of the game");
    app.add_option("--font", font, "TrueType file for all text (default: DejaVu Sans through fontconfig)")
        ->type_name("PATH");
    const std::map<std::string, LocalAdNetwork::Mode> adModes{{"ready", LocalAdNetwork::Mode::Ready},
                                                              {"none", LocalAdNetwork::Mode::None},
                                                              {"fail-show", LocalAdNetwork::Mode::FailShow}};
    const std::map<std::string, LocalConsent::Mode> consentModes{{"ask", LocalConsent::Mode::Ask},
                                                                 {"error", LocalConsent::Mode::Error},
                                                                 {"accepted", LocalConsent::Mode::Accepted},
                                                                 {"declined", LocalConsent::Mode::Declined}};
    // The transformer replaces the word by its enumerator before the value is stored, and a word
    // outside the map is a parse error.
    app.add_option("--ads", options.ads, "Rewarded videos: ready (default), none, or fail-show (shows fail)")
        ->transform(CLI::CheckedTransformer(adModes))
        ->type_name("MODE");
    app.add_option("--consent", options.consent,
                   "Ad consent: ask (default: the form at first start), error (the update fails), "
                   "accepted or declined (as if already answered)")
        ->transform(CLI::CheckedTransformer(consentModes))
        ->type_name("MODE");
    app.add_option("--probe-url", options.probeUrl, "Address the internet check opens (http or https)")
        ->type_name("URL");
    // These stay text until the end of the function. IsMember limits them to the listed words,
    // which the conversions there rely on.
    std::string signIn = "ok", permission = "granted";
    app.add_option("--sign-in", signIn, "Answer of the local game service's sign-in: ok (default) or fail")
        ->check(CLI::IsMember({"ok", "fail"}))
        ->type_name("ok|fail");
    app.add_option("--permission", permission,
                   "The plug-in stand-in's answer to the storage permission: granted (default), denied-once or "
                   "denied-forever")
        ->check(CLI::IsMember({"granted", "denied-once", "denied-forever"}))
        ->type_name("ANSWER");
    app.set_version_flag("--version", std::string(Version::NUMBER));

    // CLI11 reports help and version requests as exceptions derived from ParseError, so the
    // ParseError handler has to come last, or --help would end as an Error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        message = app.help();
        return Outcome::Help;
    } catch (const CLI::CallForVersion&) {
        // The version line shares the Help outcome, so message then holds this line instead of the
        // usage text.
        message = std::string(Version::NAME) + " " + Version::NUMBER + "\n";
        return Outcome::Help;
    } catch (const CLI::ParseError& error) {
        message = std::string(error.what()) + "\nRun with --help for the command line.";
        return Outcome::Error;
    }
    if (!icon.empty()) {
        int size = 0;
        const auto [end, error] = std::from_chars(icon[0].data(), icon[0].data() + icon[0].size(), size);
        // The comparison with the end of the text refuses input such as "64px", where from_chars
        // reads 64 without an error.
        if (error != std::errc() || end != icon[0].data() + icon[0].size() || size < MIN_ICON || size > MAX_ICON) {
            message = "--write-icon: expected a size from " + std::to_string(MIN_ICON) + " to " +
                      std::to_string(MAX_ICON) + " pixels, got '" + icon[0] + "'";
            return Outcome::Error;
        }
        options.iconSize = size;
        options.iconFile = icon[1];
    }
    // Recorded separately because the width and height keep their earlier values when no --window
    // is given.
    options.hasWindowSize = !window.empty();
    if (!window.empty() && !ParseSize(window, options.windowWidth, options.windowHeight)) {
        message = "--window: expected WxH in pixels, each at least " + std::to_string(MIN_WINDOW_SIDE) +
                  " (such as 540x960), got '" + window + "'";
        return Outcome::Error;
    }
    // NaN passes a range check (every comparison with it is false).
    if (!std::isfinite(options.frameTime)) {
        message = "--dt: expected seconds between 1e-06 and 1, got a value that is not a number";
        return Outcome::Error;
    }
    // Conflicts between options are tested after parsing, so the order in which they were typed
    // does not matter.
    if (options.isHeadless && options.isFullscreen) {
        message = "--fullscreen: has no meaning with --headless";
        return Outcome::Error;
    }
    // Headless frames are always drawn by SDL's software renderer into memory.
    if (options.isHeadless && rendererOption->count()) {
        message = "--renderer: has no meaning with --headless";
        return Outcome::Error;
    }
    // The frame limit and the seed are assigned only when given, which keeps what options held
    // before. The paths below are copied regardless and are empty when not given;
    // CacheFolder::Choose, for one, reads an empty path as no choice.
    if (framesOption->count()) options.frames = frames;
    if (seedOption->count()) options.seed = seed;
    options.dataDir = dataDir;
    options.cacheDir = cacheDir;
    options.script = script;
    options.screenshot = screenshot;
    options.font = font;
    // The last branch stands for "auto", the one word left that IsMember lets through. A word
    // added to that list needs a branch here, or it would silently become Auto.
    options.renderer = renderer == "gpu"        ? RendererRequest::Gpu
                       : renderer == "software" ? RendererRequest::Software
                                                : RendererRequest::Auto;
    options.signInSucceeds = signIn == "ok";
    // As with the renderer, the final branch covers the one remaining word, "denied-forever".
    options.permission = permission == "granted"       ? DesktopPlugin::Permission::Granted
                         : permission == "denied-once" ? DesktopPlugin::Permission::DeniedOnce
                                                       : DesktopPlugin::Permission::DeniedForever;
    return Outcome::Run;
}
