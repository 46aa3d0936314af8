/*
 * Every report runs as one transaction against a single SQLite connection, and the lists are read
 * back through the same connection. The constructor falls through three stages: open the file, set
 * it aside and start a new one, or work in memory. Should even that fail, the connection stays
 * null, writes return false and lists come back empty. Sign-in is separate from the database: its
 * outcome is fixed at construction and delivered through the message dispatch.
 */
#include "platform/LocalGameService.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>

#include "engine/base/Debug.h"
#include "engine/core/MessageDispatch.h"

namespace {
// Enough for any log line of a report; a longer id is cut.
constexpr std::size_t LOG_LINE = 160;
// Run both when a file is built and at each open, hence IF NOT EXISTS. The UNIQUE pair is what
// makes SCORE_SQL ignore a repeated score.
constexpr const char* TABLES_SQL =
    "CREATE TABLE IF NOT EXISTS scores(leaderboard TEXT NOT NULL, value INTEGER NOT NULL, date TEXT NOT NULL,"
    " UNIQUE(leaderboard, value));"
    "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, progress REAL NOT NULL,"
    " unlocked TEXT NOT NULL DEFAULT '');";
// The journal mode is stored in the file, but synchronous belongs to the connection, so it must be
// set at each open.
constexpr const char* OPEN_SQL = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
// A score reached again keeps the date it was first reached on.
constexpr const char* SCORE_SQL = "INSERT OR IGNORE INTO scores(leaderboard, value, date) VALUES(?1, ?2, ?3)";
// Progress only grows; the unlock date is the first report that reached 100.
constexpr const char* PROGRESS_SQL =
    "INSERT INTO achievements(id, progress, unlocked) VALUES(?1, min(?2, 100.0), CASE WHEN ?2 >= 100 THEN ?3 ELSE '' "
    "END) ON CONFLICT(id) DO UPDATE SET progress = max(progress, excluded.progress),"
    " unlocked = CASE WHEN unlocked = '' THEN excluded.unlocked ELSE unlocked END";
// A value stands once per leaderboard, so a score reached twice takes one place in the list.
constexpr const char* TOP_SQL =
    "SELECT value, date FROM scores WHERE leaderboard = ?1 ORDER BY value DESC, date ASC LIMIT ?2";
constexpr const char* ACHIEVEMENTS_SQL = "SELECT id, progress, unlocked FROM achievements ORDER BY id";

// SQLite hands out a null pointer for NULL, which becomes an empty string here. The byte count is
// asked for after the text, so that it is the length of the UTF-8 form.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// A view without data would bind NULL, which the NOT NULL columns refuse, so it is bound as empty
// text. SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer need not outlive the
// call.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

// A missing file is built under a temporary name and renamed into place once whole, so a first start costs one
// fsync instead of six (a journal and syncs for the switch to write-ahead logging and for the tables), and a first
// start cut short leaves nothing half made under the real name. False leaves the ordinary open to make the file.
bool CreateFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::path fresh = file;
    fresh += ".new";
    // SQLite keeps its journal and write-ahead files beside the database under these suffixes, so
    // they are removed with it.
    const auto removeFresh = [&] {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            std::filesystem::path side = fresh;
            side += suffix;
            std::filesystem::remove(side, ignored);
        }
    };
    // Leftovers of a start that was cut short would otherwise be opened as if they were the new
    // file.
    removeFresh();
    sqlite3* made = nullptr;
    // Built with no journal and no syncs; only the last step, the switch to write-ahead logging, is synced.
    const std::string build = std::string("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;") + TABLES_SQL +
                              "COMMIT; PRAGMA synchronous=FULL;";
    bool isMade = sqlite3_open(fresh.c_str(), &made) == SQLITE_OK &&
                  sqlite3_exec(made, build.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* statement = nullptr;
    isMade = isMade && sqlite3_prepare_v2(made, "PRAGMA journal_mode=WAL", -1, &statement, nullptr) == SQLITE_OK &&
             sqlite3_step(statement) == SQLITE_ROW && ColumnText(statement, 0) == "wal";
    // An unfinalized statement would make sqlite3_close fail as busy; finalizing null does
    // nothing.
    sqlite3_finalize(statement);
    // The close stands first in the condition so it runs after a failure too. It also folds the
    // write-ahead log into the main file, leaving a single file to rename.
    isMade = sqlite3_close(made) == SQLITE_OK && isMade;
    std::error_code code;
    if (isMade) std::filesystem::rename(fresh, file, code);
    if (!isMade || code) removeFresh();
    return isMade && !code;
}
} // namespace

LocalGameService::LocalGameService(const std::filesystem::path& file, bool isSignInAccepted, MessageDispatch& messages,
                                   Clock clock)
    : signInSucceeds(isSignInAccepted), dispatch(messages), now(std::move(clock)) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (Open(file)) return;
    // A file that is not ours or is damaged goes aside, so nothing in it is lost to a fresh start.
    std::filesystem::path aside = file;
    aside += ".damaged";
    // The rename overwrites the error code left by create_directories, so the check below sees
    // only whether the file was moved. Once it is, the name is free and Open builds a new file
    // there.
    std::filesystem::rename(file, aside, ignored);
    if (!ignored && Open(file)) {
        Debug::Log("GameService: " + file.string() + " was damaged; set aside as " + aside.string());
        return;
    }
    Debug::Log("GameService: cannot open " + file.string() + "; scores are kept in memory for this run");
    Open(":memory:");
}

LocalGameService::~LocalGameService() {
    sqlite3_close(database);
}

// Can be called again after a failure: it drops the earlier connection first, and on false leaves
// the pointer null.
bool LocalGameService::Open(const std::filesystem::path& path) {
    if (database) sqlite3_close(database);
    database = nullptr;
    std::error_code ignored;
    // The result is not needed, since sqlite3_open below creates a file that is still missing. If
    // existence cannot be determined, nothing is built.
    if (path != ":memory:" && !std::filesystem::exists(path, ignored) && !ignored) CreateFile(path);
    // Opening alone does not read the file; one that is not a database is noticed only when the
    // statements run. A failed open may still leave a handle, so it is closed as well.
    if (sqlite3_open(path.c_str(), &database) != SQLITE_OK ||
        sqlite3_exec(database, (std::string(OPEN_SQL) + TABLES_SQL).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        database = nullptr;
        return false;
    }
    // A report waits up to a second for another connection's lock before it fails.
    sqlite3_busy_timeout(database, 1000);
    return true;
}

void LocalGameService::SignIn(std::function<void(bool)> answer) {
    signInAttempts++;
    Debug::Log(signInSucceeds ? "GameService: signed in (local profile)" : "GameService: sign-in failed");
    // Like the phone's service, the answer comes later, once.
    dispatch.Post([this, answer = std::move(answer)] {
        // Set before the callback runs, so IsSignedIn already agrees with the answer it receives.
        isSignedIn = signInSucceeds;
        if (answer) answer(signInSucceeds);
    });
}

void LocalGameService::Today(char (&text)[32]) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now());
    std::tm local{};
    localtime_r(&seconds, &local);
    // On 0 the buffer's contents are unspecified, so it is made an empty string.
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0) text[0] = '\0';
}

// The statement must take the id as ?1, the number as ?2 and the date as ?3, as SCORE_SQL and
// PROGRESS_SQL do.
bool LocalGameService::Write(const char* sql, std::string_view id, double number, bool isInteger) {
    if (!database) return false;
    sqlite3_stmt* statement = nullptr;
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not
    // halfway through the statement.
    bool isDone = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (isDone) {
        isDone = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK;
        if (isDone) {
            BindText(statement, 1, id);
            if (isInteger)
                sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(number));
            else
                sqlite3_bind_double(statement, 2, number);
            char date[32];
            Today(date);
            BindText(statement, 3, date);
            isDone = sqlite3_step(statement) == SQLITE_DONE;
        }
        sqlite3_finalize(statement);
        // The trailing isDone keeps a successful ROLLBACK from counting as a recorded report.
        isDone =
            sqlite3_exec(database, isDone ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && isDone;
    }
    if (!isDone)
        Debug::Log(std::string("GameService: cannot record ") + std::string(id) + ": " + sqlite3_errmsg(database));
    return isDone;
}

// The value passes through Write as a double, which holds whole numbers exactly up to 2^53. An
// ignored repeat still completes the statement, so it is logged like a new score.
void LocalGameService::ReportScore(std::string_view leaderboardId, long long value) {
    if (!Write(SCORE_SQL, leaderboardId, static_cast<double>(value), true)) return;
    // Formatted on the stack: a new best is reported in play.
    char line[LOG_LINE];
    std::snprintf(line, sizeof line, "GameService: score %lld on %.*s", value, static_cast<int>(leaderboardId.size()),
                  leaderboardId.data());
    Debug::Log(line);
}

// The log shows the reported percentage with its fraction dropped, not the stored one: after 60, a
// report of 40.5 logs 40% while the table keeps 60.
void LocalGameService::ReportProgress(std::string_view achievementId, double percent) {
    if (!Write(PROGRESS_SQL, achievementId, percent, false)) return;
    char line[LOG_LINE];
    std::snprintf(line, sizeof line, "GameService: achievement %.*s at %d%%", static_cast<int>(achievementId.size()),
                  achievementId.data(), static_cast<int>(percent));
    Debug::Log(line);
}

std::vector<GameService::Score> LocalGameService::TopScores(std::string_view leaderboardId, int count) const {
    std::vector<Score> scores;
    sqlite3_stmt* statement = nullptr;
    if (database && sqlite3_prepare_v2(database, TOP_SQL, -1, &statement, nullptr) == SQLITE_OK) {
        BindText(statement, 1, leaderboardId);
        sqlite3_bind_int(statement, 2, count);
        // Any result other than a row ends the list, so an error partway returns the rows read so
        // far.
        while (sqlite3_step(statement) == SQLITE_ROW)
            scores.push_back({sqlite3_column_int64(statement, 0), ColumnText(statement, 1)});
    }
    sqlite3_finalize(statement);
    return scores;
}

std::vector<GameService::Achievement> LocalGameService::Achievements() const {
    std::vector<Achievement> achievements;
    sqlite3_stmt* statement = nullptr;
    if (database && sqlite3_prepare_v2(database, ACHIEVEMENTS_SQL, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            achievements.push_back(
                {ColumnText(statement, 0), sqlite3_column_double(statement, 1), ColumnText(statement, 2)});
    }
    sqlite3_finalize(statement);
    return achievements;
}
