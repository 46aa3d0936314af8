#pragma once
// How the settings store uses SQLite, in one place: the journal mode and sync level, the busy wait,
// the retry period after a failed write, the names of the side files. A platform that needs other
// choices (a browser's file system, say) changes them here and nowhere else. Also the small SQLite
// helpers the store's two source files share. Included by the store's sources only.

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "engine/base/Clock.h"

namespace SettingsBackend {

// Durability: WAL with synchronous=NORMAL. A commit is appended to the -wal file with write() and only
// fsync'ed at checkpoints, so a write that has returned is in the operating system's cache and
// survives the game being killed at any moment (SIGKILL, a crash, the phone reclaiming the app); only a
// power loss or kernel crash can drop the last few writes. A write costs microseconds, not an fsync.
constexpr const char* JOURNAL_MODE_SQL = "PRAGMA journal_mode=WAL";
constexpr const char* JOURNAL_MODE = "wal";
constexpr const char* SYNCHRONOUS_SQL = "PRAGMA synchronous=NORMAL";
constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr std::string_view SIDE_FILE_SUFFIXES[] = {"-wal", "-shm"};
// A new store is built under this suffix and renamed into place once its schema is committed, so a
// kill during the first start never leaves a half-made store under the real name.
constexpr std::string_view NEW_STORE_SUFFIX = ".new";
// How a new store is built before that rename: no journal, no syncs (see CreateNewStore).
constexpr const char* NEW_STORE_BUILD_SQL = "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; ";
// Values that could not be written are tried again on the next write and at least this often.
constexpr float RETRY_SECONDS = 3.0f;

// The schema. The stored kind codes are fixed on disk, so independent of any enum's order.
constexpr int KIND_INT = 0;
constexpr int KIND_FLOAT = 1;
constexpr int KIND_STRING = 2;
constexpr const char* CREATE_TABLE_SQL = "CREATE TABLE settings ("
                                         "key TEXT PRIMARY KEY NOT NULL, "
                                         "kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)), "
                                         "value) WITHOUT ROWID";
constexpr const char* UPSERT_SQL = "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)";
// An add made by SQLite on what the file holds: another kind (or a hand-edited non-number) counts as 0, and the sum
// stays within 32 bits.
constexpr const char* ADD_SQL =
    "INSERT INTO settings (key, kind, value) VALUES (?1, 0, max(-2147483648, min(2147483647, ?2))) "
    "ON CONFLICT (key) DO UPDATE SET kind = 0, value = max(-2147483648, min(2147483647, "
    "CASE WHEN kind = 0 AND typeof(value) = 'integer' THEN value ELSE 0 END + ?2)) "
    "RETURNING value";
constexpr const char* DELETE_SQL = "DELETE FROM settings WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM settings";
constexpr const char* SELECT_ALL_SQL = "SELECT key, kind, value FROM settings";

inline std::string ErrorText(sqlite3* database, int resultCode) {
    if (database != nullptr && sqlite3_errcode(database) == resultCode) return sqlite3_errmsg(database);
    return sqlite3_errstr(resultCode);
}

// An empty string_view may carry a null pointer, which SQLite would bind as NULL rather than as empty text.
inline int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

inline std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

} // namespace SettingsBackend
