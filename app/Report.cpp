/*
 * Gathers the state of a run into one JSON object. Write takes a snapshot of the game, the
 * services' statistics, the settings, the engine's counters and the caller's figures, and small
 * helpers turn the nested parts into JSON values. The game's sections are left out when no game is
 * running, while prefs, counters, perf and renderer are written for every run. Nothing is kept
 * between calls.
 */
#include "app/Report.h"

#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "content/GameState.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "platform/DesktopPlugin.h"

namespace {
// What the game did with the outside services. Each service adds its own member.
nlohmann::json ServicesReport(const ServiceStats& stats) {
    nlohmann::json services;
    // An empty consent is written as null, so a reader can tell "no answer" from an answer.
    services["ads"] = {{"started", stats.adsStarted},
                       {"consent", stats.consent.empty() ? nlohmann::json() : nlohmann::json(stats.consent)},
                       {"shown", stats.adsShown},
                       {"rewarded", stats.adsRewarded},
                       {"pauses", stats.adPauses}};
    // Started as an object because a default json value is null: with no events this must print {}
    // and not null.
    nlohmann::json analytics = nlohmann::json::object();
    for (const auto& [name, count] : stats.analytics)
        analytics[name] = count;
    services["analytics"] = analytics;
    // Left out until a check was made, as there is no last answer to report before that.
    if (stats.internetChecks > 0)
        services["internet"] = {{"checks", stats.internetChecks}, {"online", stats.lastInternetAnswer}};
    return services;
}

nlohmann::json Death(RunRecord::Death death) {
    switch (death) {
    case RunRecord::Death::Block:
        return "block";
    case RunRecord::Death::Edge:
        return "edge";
    case RunRecord::Death::None:
        break;
    }
    // Reached for None: a run without a cause of death gets null.
    return nullptr;
}

nlohmann::json Runs(const std::vector<RunRecord>& runs) {
    // An explicit array, so that no runs print as [].
    nlohmann::json list = nlohmann::json::array();
    for (const RunRecord& run : runs) {
        // Each inner list starts with a string key, which makes nlohmann build an object from the
        // braces and not an array of arrays.
        list.push_back(
            {{"score", run.score},
             {"coins", run.coins},
             {"pickups",
              {{"shield", run.shieldPickups}, {"slowMotion", run.slowMotionPickups}, {"bullets", run.bulletPickups}}},
             {"pickupsReleased", run.pickupsReleased},
             {"shieldHits", run.shieldHits},
             {"blocksShot", run.blocksShot},
             {"frames", run.frames},
             {"death", Death(run.death)}});
    }
    return list;
}

// A summary without samples gives three zeros, so a headless run that drew nothing shows zero
// render times.
nlohmann::json Timing(const FrameStats::Summary& summary) {
    return {{"median", summary.median}, {"p99", summary.p99}, {"max", summary.max}};
}
} // namespace

std::string Report::Write(Engine& engine, const RunFigures& figures) {
    nlohmann::json report;
    report["frames"] = figures.frames;
    report["seed"] = figures.seed;
    const GameStateReport game = ReadGameState();
    if (game.hasGame) {
        report["flags"] = {
            {"isInGamePlay", game.isInGamePlay}, {"isGameOver", game.isGameOver}, {"isInPause", game.isInPause}};
        report["score"] = game.score;
        report["best"] = game.best;
        report["last"] = game.last;
        report["coins"] = game.coins;
        report["levels"] = {
            {"bullet", game.bulletLevel}, {"shield", game.shieldLevel}, {"slowMotion", game.slowMotionLevel}};
        report["panels"] = game.panels;
        report["runs"] = Runs(game.runs);
        report["character"] = game.character;
        report["owned"] = game.owned;
        report["characters"] = game.characters;
        // Starts from the engine's counts; the members read from the game are added below, before
        // the whole is copied into the report.
        nlohmann::json services = ServicesReport(engine.Services().stats);
        services["signedIn"] = game.signedIn;
        services["leaderboard"] = game.leaderboard;
        services["achievements"] = game.achievements;
        nlohmann::json shares = nlohmann::json::array();
        // The cast gives null when the native plugin is of another type or absent, and shares then
        // stays an empty array.
        if (const auto* plugin = dynamic_cast<const DesktopPlugin*>(engine.Services().native.get()))
            for (const auto& path : plugin->Shares())
                shares.push_back(path.string());
        services["shares"] = shares;
        report["services"] = services;
    }
    nlohmann::json prefs = nlohmann::json::object();
    for (const SettingsStore::Entry& entry : engine.Settings().Entries()) {
        switch (entry.kind) {
        case SettingsStore::Entry::Kind::Int:
            prefs[entry.key] = entry.intValue;
            break;
        case SettingsStore::Entry::Kind::Float:
            prefs[entry.key] = entry.floatValue;
            break;
        case SettingsStore::Entry::Kind::String:
            prefs[entry.key] = entry.stringValue;
            break;
        }
    }
    report["prefs"] = prefs;
    nlohmann::json counters = nlohmann::json::object();
    for (const auto& [name, count] : engine.counters)
        counters[name] = count;
    report["counters"] = counters;
    nlohmann::json perf;
    perf["updateMicros"] = Timing(figures.update);
    perf["renderMicros"] = Timing(figures.render);
    // Null means that no frame was counted, which differs from a median of 0.
    perf["allocationsPerFrameInPlay"] =
        figures.allocationsPerFrameInPlay ? nlohmann::json(*figures.allocationsPerFrameInPlay) : nlohmann::json();
    perf["allocationsInPlay"] = figures.allocationsInPlay;
    perf["framesInPlay"] = figures.framesInPlay;
    perf["framesAllocatingInPlay"] = figures.framesAllocatingInPlay;
    perf["peakRssKiB"] = figures.peakRssKiB;
    perf["firstFrameMillis"] = figures.firstFrameMillis;
    // The window's timings join perf, while its renderer facts go to the top level of the report.
    if (figures.window) {
        const WindowFigures& window = *figures.window;
        perf["presentMicros"] = Timing(window.present);
        perf["frameCpuMicros"] = Timing(window.frameCpu);
        report["renderer"] = {{"driver", window.driver},
                              {"requested", window.requested},
                              {"reason", window.reason},
                              {"vsync", window.hasVsync}};
    } else {
        report["renderer"] = nullptr;
    }
    // Assigned last because this copies perf: timings added to it afterwards would not reach the
    // report.
    report["perf"] = perf;
    // Without an indent argument dump writes a single line. It throws on a string that is not
    // valid UTF-8, which Shell::Run catches and turns into a failure status.
    return report.dump();
}

long long Report::PeakRssKiB() {
    // Zeroed first, so a failed call reports 0.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in KiB.
    return usage.ru_maxrss;
}
