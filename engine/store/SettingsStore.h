#pragma once
// The player's persistent settings: integer, float and text values under text keys. The whole store is held in
// memory, so reads never touch the disk; every write updates memory and then an SQLite file in the data folder, one
// transaction per write. A damaged file is set aside and replaced by a fresh store; a file that cannot be written
// leaves the game running on the values in memory. Either way one log line says so and nothing throws, because
// losing a setting must never stop the game. Used from the main loop only; not thread-safe.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
    // Tells whether writes still reach the disk.
    bool IsPersistent() const { return database != nullptr; }
    // Closes the file; later writes only reach memory. Safe to call more than once.
    void Close();

private:
    enum class OpenOutcome { Opened, Damaged, Unavailable };

    void Open();
    OpenOutcome OpenDatabase(std::string& reason);
    OpenOutcome CheckSchema(std::string& reason, bool& isNew);
    void LoadReadOnly();
    std::filesystem::path SetAside(std::string& error) const;
    Entry& Put(std::string_view key, Entry::Kind kind);
    void WriteEntry(const Entry& entry);
    void Run(sqlite3_stmt* statement);
    void ReportWriteFailure(std::string_view reason);
    void CloseDatabase();

    std::filesystem::path file;
    std::map<std::string, Entry, std::less<>> values;
    sqlite3* database = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
    bool hasReportedWriteFailure = false;
};
