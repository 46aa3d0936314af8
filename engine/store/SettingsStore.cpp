#include "engine/store/SettingsStore.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "engine/base/Debug.h"
#include "engine/store/SettingsBackend.h"

// Writing: each write goes straight to the file as one statement while nothing is pending. A write that fails leaves
// its key pending (memory already holds the value); pending keys are written together in one transaction on the next
// write, at the end of a group, every few seconds, and at close. A group collects its writes as pending and writes
// them at its end, so a group reaches the file whole or not at all.

using namespace SettingsBackend;

namespace {
// Keys a game writes for the first time during play; longer keys, or more of them, are added the ordinary way.
constexpr std::size_t SPARE_KEYS = 32;
constexpr std::size_t SPARE_KEY_ROOM = 48;

int Clamped(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Exec(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
} // namespace

SettingsStore::SettingsStore(std::filesystem::path path) : file(std::move(path)) {
    spareValues.Reserve(SPARE_KEYS, SPARE_KEY_ROOM, [](Entry& entry) { entry.key.reserve(SPARE_KEY_ROOM); });
    try {
        Open();
    } catch (const std::exception& error) {
        CloseDatabase();
        Debug::Log("SettingsStore: cannot open " + file.string() + " (" + error.what() +
                   "); settings are kept in memory only");
        isFailing = true;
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
    Put(key, Entry::Kind::Int).intValue = value;
    Write(key, {});
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, Entry::Kind::Float).floatValue = value;
    Write(key, {});
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, Entry::Kind::String).stringValue = value;
    Write(key, {});
}

int SettingsStore::AddInt(std::string_view key, int delta) {
    const int sum = Clamped(static_cast<long long>(GetInt(key)) + delta);
    Put(key, Entry::Kind::Int).intValue = sum;
    Write(key, {Pending::Kind::Add, delta});
    return GetInt(key);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto found = values.find(key);
    if (found != values.end()) spareValues.Erase(values, found);
    Write(key, {Pending::Kind::Delete, 0});
}

void SettingsStore::DeleteAll() {
    values.clear();
    pending.clear();
    isClearPending = true;
    if (groupDepth == 0) Flush();
}

std::vector<SettingsStore::Entry> SettingsStore::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(values.size());
    for (const auto& [key, entry] : values)
        entries.push_back(entry);
    return entries;
}

void SettingsStore::EndGroup() {
    if (groupDepth > 0 && --groupDepth == 0) Flush();
}

void SettingsStore::Tick(float realSeconds) {
    if (pending.empty() && !isClearPending) return;
    secondsSinceAttempt += realSeconds;
    if (secondsSinceAttempt >= RETRY_SECONDS) Flush();
}

void SettingsStore::Close() {
    if (database != nullptr) Flush();
    CloseDatabase();
}

SettingsStore::Entry& SettingsStore::Put(std::string_view key, Entry::Kind kind) {
    Entry& entry = spareValues.FindOrAdd(values, key).first->second;
    // A new kind replaces the old value entirely, so the report never shows a stale value of another kind. The
    // strings are cleared in place and keep their room: rewriting a value allocates nothing.
    entry.key.assign(key);
    entry.kind = kind;
    entry.intValue = 0;
    entry.floatValue = 0.0f;
    entry.stringValue.clear();
    return entry;
}

void SettingsStore::Write(std::string_view key, Pending change) {
    // The common case, and the one play runs into: nothing pending, no group. One statement, no allocation.
    if (pending.empty() && !isClearPending && groupDepth == 0 && database != nullptr) {
        int added = 0;
        if (WriteNow(key, change, &added)) {
            // The file's sum includes any change made beside this process.
            if (change.kind == Pending::Kind::Add) Put(key, Entry::Kind::Int).intValue = added;
            return;
        }
    }
    // Folded into what is already pending for the key: only the final value (or the sum of the adds) matters.
    auto found = pending.find(key);
    if (found == pending.end()) {
        pending.emplace(std::string(key), change);
    } else if (change.kind == Pending::Kind::Add && found->second.kind == Pending::Kind::Add) {
        found->second.delta += change.delta;
    } else if (change.kind == Pending::Kind::Add) {
        // After a set or a delete, memory holds the whole value: write it as it stands.
        found->second = {};
    } else {
        found->second = change;
    }
    if (groupDepth == 0) Flush();
}

bool SettingsStore::WriteNow(std::string_view key, const Pending& change, int* added) {
    sqlite3_stmt* statement = nullptr;
    if (change.kind == Pending::Kind::Delete) {
        statement = deleteStatement;
        BindText(statement, 1, key);
    } else if (change.kind == Pending::Kind::Add) {
        statement = addStatement;
        BindText(statement, 1, key);
        sqlite3_bind_int64(statement, 2, change.delta);
    } else {
        auto found = values.find(key);
        if (found == values.end()) return true;
        const Entry& entry = found->second;
        statement = upsertStatement;
        BindText(statement, 1, key);
        switch (entry.kind) {
        case Entry::Kind::Int:
            sqlite3_bind_int(statement, 2, KIND_INT);
            sqlite3_bind_int(statement, 3, entry.intValue);
            break;
        case Entry::Kind::Float:
            sqlite3_bind_int(statement, 2, KIND_FLOAT);
            sqlite3_bind_double(statement, 3, entry.floatValue);
            break;
        case Entry::Kind::String:
            sqlite3_bind_int(statement, 2, KIND_STRING);
            BindText(statement, 3, entry.stringValue);
            break;
        }
    }
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        if (added) *added = Clamped(sqlite3_column_int64(statement, 0));
        rc = sqlite3_step(statement);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    OnWriteFailed(rc);
    return false;
}

// Every pending key in one transaction: on any failure it is rolled back and all of them stay pending.
bool SettingsStore::WriteAllPending() {
    if (!Exec(database, "BEGIN IMMEDIATE")) {
        OnWriteFailed(sqlite3_errcode(database));
        return false;
    }
    bool isWritten = !isClearPending || Exec(database, DELETE_ALL_SQL);
    if (!isWritten) OnWriteFailed(sqlite3_errcode(database));
    // The adds' results are kept until the commit holds: a rolled-back sum is no sum.
    std::vector<std::pair<const std::string*, int>> sums;
    for (auto item = pending.begin(); isWritten && item != pending.end(); ++item) {
        int added = 0;
        isWritten = WriteNow(item->first, item->second, &added);
        if (isWritten && item->second.kind == Pending::Kind::Add) sums.emplace_back(&item->first, added);
    }
    if (isWritten && !Exec(database, "COMMIT")) {
        OnWriteFailed(sqlite3_errcode(database));
        isWritten = false;
    }
    if (!isWritten) {
        Exec(database, "ROLLBACK");
        return false;
    }
    for (const auto& [key, sum] : sums)
        Put(*key, Entry::Kind::Int).intValue = sum;
    return true;
}

bool SettingsStore::Flush() {
    if (pending.empty() && !isClearPending) return true;
    if (database == nullptr) return false;
    secondsSinceAttempt = 0;
    bool isWritten = false;
    if (!isClearPending && pending.size() == 1) {
        // One key is one statement, a transaction of its own.
        const auto only = pending.begin();
        int added = 0;
        isWritten = WriteNow(only->first, only->second, &added);
        if (isWritten && only->second.kind == Pending::Kind::Add) Put(only->first, Entry::Kind::Int).intValue = added;
    } else {
        isWritten = WriteAllPending();
    }
    if (!isWritten) return false;
    pending.clear();
    isClearPending = false;
    if (isFailing) {
        isFailing = false;
        Debug::Log("SettingsStore: " + file.string() + " is written again; every pending value is saved");
    }
    return true;
}

// One line per outage, not one per write; the values stay pending and are retried.
void SettingsStore::OnWriteFailed(int resultCode) {
    if (isFailing) return;
    isFailing = true;
    Debug::Log("SettingsStore: writing " + file.string() + " failed (" + ErrorText(database, resultCode) +
               "); the values are kept and written once the disk takes them again");
}
