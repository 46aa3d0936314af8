#pragma once
// The player's persistent settings: integer, float and text values under text keys. The whole store is held in
// memory, so reads never touch the disk; every write updates memory and then an SQLite file in the data folder, one
// transaction per write, or one per group of writes. A damaged file is set aside and replaced by a fresh store. A
// write that fails (a full disk) keeps its value pending; pending values are retried on the next write and every few
// seconds, all in one transaction, so nothing is lost once there is room again. One log line says what happened and
// nothing throws, because losing a setting must never stop the game. Used from the main loop only; not thread-safe.
// What survives what is written down in docs/store.md.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Function.h"
#include "engine/base/SpareNodes.h"

struct sqlite3;
struct sqlite3_stmt;

class SettingsStore {
public:
    // One key with its value; only the field of its kind is meaningful.
    struct Entry {
        enum class Kind { Int, Float, String };
        std::string key;
        Kind kind = Kind::Int;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    // Opens the store at this file, creating it and its folder if missing, and loads every value.
    explicit SettingsStore(std::filesystem::path file);
    // Closes the file; every returned write is already on disk.
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads an integer; a missing key or a key holding another kind reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // Reads a float; a missing key or a key holding another kind reads as the default.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // Reads a text; a missing key or a key holding another kind reads as the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // Stores an integer under the key, replacing whatever kind it held.
    void SetInt(std::string_view key, int value);
    // Stores a float under the key, replacing whatever kind it held.
    void SetFloat(std::string_view key, float value);
    // Stores a text under the key, replacing whatever kind it held.
    void SetString(std::string_view key, std::string_view value);
    // Adds to an integer with one statement in the store (an add in SQL, not a write of a remembered total), so a
    // change another writer made is never overwritten; returns the new value. A key of another kind counts as 0; the
    // sum is clamped to the 32-bit range.
    int AddInt(std::string_view key, int delta);
    // Tells whether the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    // Removes the key; a missing key is not an error.
    void DeleteKey(std::string_view key);
    // Removes every key.
    void DeleteAll();
    // Lists every key with its value, sorted by key.
    std::vector<Entry> Entries() const;
    // The file this store was opened on.
    const std::filesystem::path& File() const { return file; }
    // Tells whether the file is open for writing.
    bool IsPersistent() const { return database != nullptr; }
    // Tells whether every value is on disk: false while a write is pending (a full disk) or the store is memory only.
    bool IsSaved() const { return database != nullptr && pending.empty() && !isClearPending; }
    // Keys whose value is not on disk yet.
    std::size_t PendingCount() const { return pending.size() + (isClearPending ? 1 : 0); }
    // Writes pending values now, all in one transaction; true when nothing is left pending.
    bool Flush();
    // Once per frame with the real frame time: pending values are retried every few seconds.
    void Tick(float realSeconds);
    // Tries the pending values a last time and closes the file; later writes only reach memory. Safe to call more
    // than once.
    void Close();

    // Writes between BeginGroup and the matching EndGroup reach the disk together, in one transaction, when the
    // outermost group ends: all of them or (a failure) none yet, pending. Groups nest.
    void BeginGroup() { ++groupDepth; }
    void EndGroup();
    // A group for the scope it lives in.
    class Group {
    public:
        explicit Group(SettingsStore& settings) : store(settings) { store.BeginGroup(); }
        ~Group() { store.EndGroup(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        SettingsStore& store;
    };

private:
    enum class OpenOutcome { Opened, Damaged, Unavailable };
    // What the disk still lacks of a key: its value as memory holds it, an add of this much, or its removal.
    struct Pending {
        enum class Kind { Set, Add, Delete } kind = Kind::Set;
        long long delta = 0;
    };

    // Opening (SettingsStoreFile.cpp).
    void Open();
    bool CreateNewStore(std::string& reason);
    OpenOutcome OpenDatabase(std::string& reason);
    OpenOutcome CheckSchema(std::string& reason, bool& isNew);
    void LoadReadOnly();
    std::filesystem::path SetAside(std::string& error) const;
    void CloseDatabase();

    // Writing.
    Entry& Put(std::string_view key, Entry::Kind kind);
    void Write(std::string_view key, Pending change);
    bool WriteNow(std::string_view key, const Pending& change, int* added);
    bool WriteAllPending();
    void OnWriteFailed(int resultCode);

    std::filesystem::path file;
    std::map<std::string, Entry, std::less<>> values;
    // Keys first written in play (a first best score) take these, so such a write allocates nothing.
    SpareNodes<std::map<std::string, Entry, std::less<>>> spareValues;
    std::map<std::string, Pending, std::less<>> pending;
    // Every key was deleted while the disk could not be written: the next flush clears the table first.
    bool isClearPending = false;
    int groupDepth = 0;
    float secondsSinceAttempt = 0;
    // A write failure has been logged and not yet followed by a successful flush.
    bool isFailing = false;
    sqlite3* database = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* addStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
};
