#include "engine/store/SettingsStore.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <utility>

#include "engine/base/Debug.h"
#include "engine/store/SettingsBackend.h"

// Opening the store: a new store made under a temporary name, a damaged one set aside, a read-only one loaded for
// reading, and the values read back (hand-edited ones checked).

using namespace SettingsBackend;

namespace {
// Enough for a burst of damaged stores within one second; past this something else is wrong with the folder.
constexpr int MAX_SET_ASIDE_NAMES = 1000;

using ValueMap = std::map<std::string, SettingsStore::Entry, std::less<>>;

bool IsDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs a statement that yields one text row (a pragma), leaving the row's first column in `result`.
int QueryText(sqlite3* database, const char* sql, std::string& result) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            result = ColumnText(statement, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            result.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

// A value whose stored type is not the one its kind asks for was edited by hand (or by another program); it is
// read as SQLite converts it, with one log line. Whole numbers are read in 64 bits and clamped to 32.
void LogOddValue(const std::string& key, const char* problem, const std::string& readAs) {
    Debug::Log("SettingsStore: the value of '" + key + "' " + problem + "; read as " + readAs);
}

int ReadInt(sqlite3_stmt* statement, const std::string& key) {
    const int type = sqlite3_column_type(statement, 2);
    const long long stored = sqlite3_column_int64(statement, 2);
    const long long clamped =
        std::clamp<long long>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (type != SQLITE_INTEGER)
        LogOddValue(key, "is not a whole number", std::to_string(clamped));
    else if (clamped != stored)
        LogOddValue(key, ("is out of range (" + std::to_string(stored) + ")").c_str(), std::to_string(clamped));
    return static_cast<int>(clamped);
}

int LoadValues(sqlite3* database, ValueMap& values) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(database, SELECT_ALL_SQL, -1, &statement, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW) break;
        SettingsStore::Entry entry;
        entry.key = ColumnText(statement, 0);
        const int type = sqlite3_column_type(statement, 2);
        switch (sqlite3_column_int(statement, 1)) {
        case KIND_INT:
            entry.kind = SettingsStore::Entry::Kind::Int;
            entry.intValue = ReadInt(statement, entry.key);
            break;
        case KIND_FLOAT:
            entry.kind = SettingsStore::Entry::Kind::Float;
            // SQLite stores a NaN as NULL; read it back as what was written.
            entry.floatValue = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                   : static_cast<float>(sqlite3_column_double(statement, 2));
            if (type != SQLITE_NULL && type != SQLITE_FLOAT && type != SQLITE_INTEGER)
                LogOddValue(entry.key, "is not a number", std::to_string(entry.floatValue));
            break;
        case KIND_STRING:
            entry.kind = SettingsStore::Entry::Kind::String;
            entry.stringValue = ColumnText(statement, 2);
            if (type != SQLITE_TEXT) LogOddValue(entry.key, "is not a text", "'" + entry.stringValue + "'");
            break;
        default:
            // The table's CHECK keeps our own writes valid; a row we cannot read is skipped, not fatal.
            continue;
        }
        std::string key = entry.key;
        values.insert_or_assign(std::move(key), std::move(entry));
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// An SQLite URI for a path: every byte outside the unreserved set is percent-encoded.
std::string FileUri(const std::filesystem::path& path) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                             c == '-' || c == '.' || c == '_' || c == '~';
        if (isPlain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 0xf];
        }
    }
    return uri;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// No store at all: no file, or an empty file with no non-empty side file that SQLite could recover from.
bool IsNothing(const std::filesystem::path& file) {
    std::error_code code;
    if (!std::filesystem::exists(file, code)) return !code;
    if (std::filesystem::file_size(file, code) != 0 || code) return false;
    const std::uintmax_t wal = std::filesystem::file_size(WithSuffix(file, SIDE_FILE_SUFFIXES[0]), code);
    return code || wal == 0;
}

} // namespace

void SettingsStore::Open() {
    // A failure here shows up as an unopenable file just below, which is where it gets reported.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);

    // A new store is made under a temporary name and renamed into place once its schema is committed, so the real
    // name only ever holds a whole store. An empty file with nothing beside it holds nothing either: a first start
    // killed before that rename existed, or one made by hand; it is a new store, not a damaged one.
    std::string reason;
    if (IsNothing(file) && !CreateNewStore(reason)) {
        Debug::Log("SettingsStore: cannot create " + file.string() + " (" + reason +
                   "); settings are kept in memory only");
        isFailing = true;
        return;
    }
    OpenOutcome outcome = OpenDatabase(reason);
    if (outcome == OpenOutcome::Opened) return;

    if (outcome == OpenOutcome::Damaged) {
        // Closing would checkpoint a write-ahead log SQLite found valid into the damaged file; set both aside
        // untouched instead, as they were found.
        if (database) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CloseDatabase();
        values.clear();
        std::string setAsideError;
        const std::filesystem::path setAsidePath = SetAside(setAsideError);
        if (setAsidePath.empty()) {
            Debug::Log("SettingsStore: " + file.string() + " is damaged (" + reason + ") and cannot be set aside (" +
                       setAsideError + "); settings are kept in memory only");
            isFailing = true;
            return;
        }
        std::string freshReason;
        if (OpenDatabase(freshReason) == OpenOutcome::Opened) {
            Debug::Log("SettingsStore: " + file.string() + " was damaged (" + reason + "); moved it to " +
                       setAsidePath.string() + " and started a fresh store");
            return;
        }
        CloseDatabase();
        values.clear();
        Debug::Log("SettingsStore: " + file.string() + " was damaged (" + reason + ") and moved to " +
                   setAsidePath.string() + ", but a fresh store cannot be created (" + freshReason +
                   "); settings are kept in memory only");
        isFailing = true;
        return;
    }

    CloseDatabase();
    values.clear();
    LoadReadOnly();
    Debug::Log("SettingsStore: cannot write " + file.string() + " (" + reason + "); settings are kept in memory only");
    isFailing = true;
}

SettingsStore::OpenOutcome SettingsStore::OpenDatabase(std::string& reason) {
    auto fail = [&](int rc) {
        reason = ErrorText(database, rc);
        return IsDamage(rc) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    };

    int rc = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, SettingsBackend::BUSY_TIMEOUT_MS);
    // SQLite quietly falls back to read-only when the file is not writable; every write would then fail.
    if (sqlite3_db_readonly(database, "main") == 1) {
        reason = "the file is read-only";
        return OpenOutcome::Unavailable;
    }

    // Everything is checked before the first write, so a damaged file is set aside exactly as it was found.
    std::string result;
    rc = QueryText(database, "PRAGMA quick_check", result);
    if (rc != SQLITE_OK) return fail(rc);
    if (result != "ok") {
        reason = "integrity check: " + result;
        return OpenOutcome::Damaged;
    }
    bool isNew = false;
    const OpenOutcome schema = CheckSchema(reason, isNew);
    if (schema != OpenOutcome::Opened) return schema;

    rc = QueryText(database, SettingsBackend::JOURNAL_MODE_SQL, result);
    if (rc != SQLITE_OK) return fail(rc);
    if (result != SettingsBackend::JOURNAL_MODE) {
        reason = "cannot switch to write-ahead logging (journal mode " + result + ")";
        return OpenOutcome::Unavailable;
    }
    rc = QueryText(database, SettingsBackend::SYNCHRONOUS_SQL, result);
    if (rc != SQLITE_OK) return fail(rc);
    if (isNew) {
        rc = sqlite3_exec(database, CREATE_TABLE_SQL, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }

    for (auto [statement, sql] :
         {std::pair{&upsertStatement, UPSERT_SQL}, std::pair{&addStatement, ADD_SQL},
          std::pair{&deleteStatement, DELETE_SQL}, std::pair{&deleteAllStatement, DELETE_ALL_SQL}}) {
        rc = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    values.clear();
    rc = LoadValues(database, values);
    if (rc != SQLITE_OK) return fail(rc);
    return OpenOutcome::Opened;
}

SettingsStore::OpenOutcome SettingsStore::CheckSchema(std::string& reason, bool& isNew) {
    auto fail = [&](int rc) {
        reason = ErrorText(database, rc);
        return IsDamage(rc) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    };

    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(database,
                                "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                                "ESCAPE '\\' ORDER BY name",
                                -1, &statement, nullptr);
    std::vector<std::string> tables;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) tables.push_back(ColumnText(statement, 0));
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return fail(rc);

    isNew = tables.empty();
    if (isNew) return OpenOutcome::Opened;

    bool hasSettings = false;
    std::string tableList;
    for (const std::string& table : tables) {
        hasSettings = hasSettings || table == "settings";
        tableList += (tableList.empty() ? "" : ", ") + table;
    }
    if (!hasSettings) {
        reason = "not a settings store: it holds the tables " + tableList;
        return OpenOutcome::Damaged;
    }

    // Other tables are tolerated beside ours; the settings table itself must be exactly what we write.
    rc = sqlite3_prepare_v2(database, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid", -1, &statement,
                            nullptr);
    std::string columns;
    bool isKeyPrimary = false;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW) break;
        const std::string name = ColumnText(statement, 0);
        if (name == "key") isKeyPrimary = sqlite3_column_int(statement, 1) == 1;
        columns += (columns.empty() ? "" : ", ") + name;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return fail(rc);
    if (columns != "key, kind, value" || !isKeyPrimary) {
        reason = "the settings table has the columns " + columns;
        return OpenOutcome::Damaged;
    }
    return OpenOutcome::Opened;
}

void SettingsStore::LoadReadOnly() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    // A plain read-only open sees the latest writes in the -wal file; when the folder does not even allow creating
    // the -shm file, an immutable open still reads the main file, which holds everything up to the last checkpoint.
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    const std::string immutableUri = FileUri(error ? file : absolute) + "?immutable=1";
    const std::pair<const char*, int> attempts[] = {
        {file.c_str(), SQLITE_OPEN_READONLY},
        {immutableUri.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    for (const auto& [name, flags] : attempts) {
        sqlite3* readOnly = nullptr;
        ValueMap loaded;
        int rc = sqlite3_open_v2(name, &readOnly, flags, nullptr);
        if (rc == SQLITE_OK) rc = LoadValues(readOnly, loaded);
        sqlite3_close(readOnly);
        if (rc == SQLITE_OK) {
            values = std::move(loaded);
            return;
        }
    }
}

std::filesystem::path SettingsStore::SetAside(std::string& error) const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string baseName = file.filename().string() + ".damaged-" + stamp;

    std::error_code code;
    for (int number = 1; number <= MAX_SET_ASIDE_NAMES; ++number) {
        std::filesystem::path candidate =
            file.parent_path() / (number == 1 ? baseName : baseName + "-" + std::to_string(number));
        bool isTaken = std::filesystem::exists(candidate, code);
        for (std::string_view suffix : SettingsBackend::SIDE_FILE_SUFFIXES)
            isTaken = isTaken || std::filesystem::exists(WithSuffix(candidate, suffix), code);
        if (isTaken) continue;

        std::filesystem::rename(file, candidate, code);
        if (code) {
            error = code.message();
            return {};
        }
        // The side files travel with the file they belong to; one left behind would be replayed into the fresh
        // store, so if it cannot be moved it is removed.
        for (std::string_view suffix : SettingsBackend::SIDE_FILE_SUFFIXES) {
            const std::filesystem::path side = WithSuffix(file, suffix);
            if (!std::filesystem::exists(side, code)) continue;
            std::filesystem::rename(side, WithSuffix(candidate, suffix), code);
            if (code) std::filesystem::remove(side, code);
        }
        return candidate;
    }
    error = "every set-aside name is taken";
    return {};
}

bool SettingsStore::CreateNewStore(std::string& reason) {
    std::error_code ignored;
    const std::filesystem::path fresh = WithSuffix(file, NEW_STORE_SUFFIX);
    for (const std::filesystem::path& stale : {fresh, file})
        for (std::string_view suffix : {std::string_view{}, SIDE_FILE_SUFFIXES[0], SIDE_FILE_SUFFIXES[1]})
            std::filesystem::remove(WithSuffix(stale, suffix), ignored);
    sqlite3* made = nullptr;
    int rc = sqlite3_open_v2(fresh.c_str(), &made, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The new file needs no journal and no sync while it is built: a build that fails or is cut short is thrown
    // away, never renamed into place. Its last step puts it in write-ahead-log mode, synced once, so the store that
    // is renamed is whole on disk and its first open has nothing left to switch. A journal and syncs for each step
    // would cost eight fsyncs on the first start.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(made, (std::string(NEW_STORE_BUILD_SQL) + CREATE_TABLE_SQL).c_str(), nullptr, nullptr,
                          nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(made, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    std::string mode;
    if (rc == SQLITE_OK) rc = QueryText(made, JOURNAL_MODE_SQL, mode);
    if (rc != SQLITE_OK)
        reason = ErrorText(made, rc);
    else if (mode != JOURNAL_MODE)
        reason = "cannot switch to write-ahead logging (journal mode " + mode + ")";
    sqlite3_close(made);
    if (rc == SQLITE_OK && mode != JOURNAL_MODE) rc = SQLITE_ERROR;
    if (rc != SQLITE_OK) {
        for (std::string_view suffix : {std::string_view{}, SIDE_FILE_SUFFIXES[0], SIDE_FILE_SUFFIXES[1]})
            std::filesystem::remove(WithSuffix(fresh, suffix), ignored);
        return false;
    }
    std::error_code code;
    std::filesystem::rename(fresh, file, code);
    if (code) reason = code.message();
    return !code;
}

void SettingsStore::CloseDatabase() {
    for (sqlite3_stmt** statement : {&upsertStatement, &addStatement, &deleteStatement, &deleteAllStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(database);
    database = nullptr;
}
