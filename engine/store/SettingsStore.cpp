#include "engine/store/SettingsStore.h"

#include "engine/base/Debug.h"

#include <ctime>
#include <exception>
#include <limits>
#include <sqlite3.h>
#include <utility>

// Durability: the file runs in WAL mode with synchronous=NORMAL. A commit is appended to the -wal file with write()
// and only fsync'ed at checkpoints, so a write that has returned is in the operating system's cache and survives the
// game being killed at any moment (SIGKILL, a crash, the phone reclaiming the app); only a power loss or kernel crash
// can drop the last few writes. That is the trade we want for settings: a write costs microseconds, not an fsync.

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;
// Enough for a burst of damaged stores within one second; past this something else is wrong with the folder.
constexpr int MAX_SET_ASIDE_NAMES = 1000;

// The stored kind codes; fixed on disk, so independent of the enum's order.
constexpr int KIND_INT = 0;
constexpr int KIND_FLOAT = 1;
constexpr int KIND_STRING = 2;

constexpr const char* CREATE_TABLE_SQL = "CREATE TABLE settings ("
                                         "key TEXT PRIMARY KEY NOT NULL, "
                                         "kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)), "
                                         "value) WITHOUT ROWID";
constexpr const char* UPSERT_SQL = "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* DELETE_SQL = "DELETE FROM settings WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM settings";
constexpr const char* SELECT_ALL_SQL = "SELECT key, kind, value FROM settings";

using ValueMap = std::map<std::string, SettingsStore::Entry, std::less<>>;

bool IsDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ErrorText(sqlite3* database, int resultCode) {
    if (database != nullptr && sqlite3_errcode(database) == resultCode) return sqlite3_errmsg(database);
    return sqlite3_errstr(resultCode);
}

// An empty string_view may carry a null pointer, which SQLite would bind as NULL rather than as empty text.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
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

int LoadValues(sqlite3* database, ValueMap& values) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(database, SELECT_ALL_SQL, -1, &statement, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW) break;
        SettingsStore::Entry entry;
        entry.key = ColumnText(statement, 0);
        switch (sqlite3_column_int(statement, 1)) {
        case KIND_INT:
            entry.kind = SettingsStore::Entry::Kind::Int;
            entry.intValue = sqlite3_column_int(statement, 2);
            break;
        case KIND_FLOAT:
            entry.kind = SettingsStore::Entry::Kind::Float;
            // SQLite stores a NaN as NULL; read it back as what was written.
            entry.floatValue = sqlite3_column_type(statement, 2) == SQLITE_NULL
                                   ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(sqlite3_column_double(statement, 2));
            break;
        case KIND_STRING:
            entry.kind = SettingsStore::Entry::Kind::String;
            entry.stringValue = ColumnText(statement, 2);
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

constexpr std::string_view SIDE_FILE_SUFFIXES[] = {"-wal", "-shm"};

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file(std::move(file)) {
    try {
        Open();
    } catch (const std::exception& error) {
        CloseDatabase();
        Debug::Log("SettingsStore: cannot open " + this->file.string() + " (" + error.what() +
                   "); settings are kept in memory only");
        hasReportedWriteFailure = true;
    }
}

SettingsStore::~SettingsStore() {
    Close();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto found = values.find(key);
    return found != values.end() && found->second.kind == Entry::Kind::Int ? found->second.intValue : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto found = values.find(key);
    return found != values.end() && found->second.kind == Entry::Kind::Float ? found->second.floatValue : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = values.find(key);
    if (found != values.end() && found->second.kind == Entry::Kind::String) return found->second.stringValue;
    return std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Entry& entry = Put(key, Entry::Kind::Int);
    entry.intValue = value;
    WriteEntry(entry);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Entry& entry = Put(key, Entry::Kind::Float);
    entry.floatValue = value;
    WriteEntry(entry);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Entry& entry = Put(key, Entry::Kind::String);
    entry.stringValue = value;
    WriteEntry(entry);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto found = values.find(key);
    if (found != values.end()) values.erase(found);
    if (deleteStatement == nullptr) return;
    BindText(deleteStatement, 1, key);
    Run(deleteStatement);
}

void SettingsStore::DeleteAll() {
    values.clear();
    if (deleteAllStatement != nullptr) Run(deleteAllStatement);
}

std::vector<SettingsStore::Entry> SettingsStore::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(values.size());
    for (const auto& [key, entry] : values)
        entries.push_back(entry);
    return entries;
}

void SettingsStore::Close() {
    CloseDatabase();
}

void SettingsStore::Open() {
    // A failure here shows up as an unopenable file just below, which is where it gets reported.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);

    // SQLite would take a zero-length file for a new database; for a store that once held the player's coins it
    // means the contents were lost, so it is set aside and reported like any other damage.
    std::string reason;
    std::error_code sizeError;
    const bool isEmptyFile =
        std::filesystem::exists(file, sizeError) && std::filesystem::file_size(file, sizeError) == 0 && !sizeError;
    if (isEmptyFile) reason = "the file is empty";
    OpenOutcome outcome = isEmptyFile ? OpenOutcome::Damaged : OpenDatabase(reason);
    if (outcome == OpenOutcome::Opened) return;

    if (outcome == OpenOutcome::Damaged) {
        CloseDatabase();
        values.clear();
        std::string setAsideError;
        const std::filesystem::path setAsidePath = SetAside(setAsideError);
        if (setAsidePath.empty()) {
            Debug::Log("SettingsStore: " + file.string() + " is damaged (" + reason + ") and cannot be set aside (" +
                       setAsideError + "); settings are kept in memory only");
            hasReportedWriteFailure = true;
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
        hasReportedWriteFailure = true;
        return;
    }

    CloseDatabase();
    values.clear();
    LoadReadOnly();
    Debug::Log("SettingsStore: cannot write " + file.string() + " (" + reason + "); settings are kept in memory only");
    hasReportedWriteFailure = true;
}

SettingsStore::OpenOutcome SettingsStore::OpenDatabase(std::string& reason) {
    auto fail = [&](int rc) {
        reason = ErrorText(database, rc);
        return IsDamage(rc) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    };

    int rc = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
    // SQLite quietly falls back to read-only when the file is not writable; every write would then fail.
    if (sqlite3_db_readonly(database, "main") == 1) {
        reason = "the file is read-only";
        return OpenOutcome::Unavailable;
    }

    // Everything is checked before the first write, so a damaged file is set aside exactly as it was found.
    // SQLite would take a zero-length file for a new database; for a store that once held the player's
    // coins it means the contents were lost, so it is set aside like any other damage.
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

    rc = QueryText(database, "PRAGMA journal_mode=WAL", result);
    if (rc != SQLITE_OK) return fail(rc);
    if (result != "wal") {
        reason = "cannot switch to write-ahead logging (journal mode " + result + ")";
        return OpenOutcome::Unavailable;
    }
    rc = QueryText(database, "PRAGMA synchronous=NORMAL", result);
    if (rc != SQLITE_OK) return fail(rc);
    if (isNew) {
        rc = sqlite3_exec(database, CREATE_TABLE_SQL, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }

    for (auto [statement, sql] : {std::pair{&upsertStatement, UPSERT_SQL}, std::pair{&deleteStatement, DELETE_SQL},
                                  std::pair{&deleteAllStatement, DELETE_ALL_SQL}}) {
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
        const std::filesystem::path candidate =
            file.parent_path() / (number == 1 ? baseName : baseName + "-" + std::to_string(number));
        bool isTaken = std::filesystem::exists(candidate, code);
        for (std::string_view suffix : SIDE_FILE_SUFFIXES)
            isTaken = isTaken || std::filesystem::exists(WithSuffix(candidate, suffix), code);
        if (isTaken) continue;

        std::filesystem::rename(file, candidate, code);
        if (code) {
            error = code.message();
            return {};
        }
        // The side files travel with the file they belong to; one left behind would be replayed into the fresh
        // store, so if it cannot be moved it is removed.
        for (std::string_view suffix : SIDE_FILE_SUFFIXES) {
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

SettingsStore::Entry& SettingsStore::Put(std::string_view key, Entry::Kind kind) {
    auto found = values.find(key);
    if (found == values.end()) found = values.emplace(std::string(key), Entry{}).first;
    // A new kind replaces the old value entirely, so the report never shows a stale value of another kind.
    Entry& entry = found->second;
    entry = Entry{};
    entry.key = found->first;
    entry.kind = kind;
    return entry;
}

void SettingsStore::WriteEntry(const Entry& entry) {
    if (upsertStatement == nullptr) return;
    BindText(upsertStatement, 1, entry.key);
    switch (entry.kind) {
    case Entry::Kind::Int:
        sqlite3_bind_int(upsertStatement, 2, KIND_INT);
        sqlite3_bind_int(upsertStatement, 3, entry.intValue);
        break;
    case Entry::Kind::Float:
        sqlite3_bind_int(upsertStatement, 2, KIND_FLOAT);
        sqlite3_bind_double(upsertStatement, 3, entry.floatValue);
        break;
    case Entry::Kind::String:
        sqlite3_bind_int(upsertStatement, 2, KIND_STRING);
        BindText(upsertStatement, 3, entry.stringValue);
        break;
    }
    Run(upsertStatement);
}

// Each statement runs on its own in autocommit mode, so each write is one transaction.
void SettingsStore::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE) ReportWriteFailure(ErrorText(database, rc));
}

// A write that failed once (disk full, file gone read-only) would fail again; stop writing so the game keeps one
// consistent picture in memory and the log gets one line instead of one per write.
void SettingsStore::ReportWriteFailure(std::string_view reason) {
    CloseDatabase();
    if (hasReportedWriteFailure) return;
    hasReportedWriteFailure = true;
    Debug::Log("SettingsStore: writing " + file.string() + " failed (" + std::string(reason) +
               "); settings are kept in memory only from now on");
}

void SettingsStore::CloseDatabase() {
    for (sqlite3_stmt** statement : {&upsertStatement, &deleteStatement, &deleteAllStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(database);
    database = nullptr;
}
