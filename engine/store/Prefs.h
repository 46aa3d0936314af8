#pragma once
// The settings store of the running engine, by key.

#include <string>
#include <string_view>

class SettingsStore;

class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Adds in the store itself (see SettingsStore::AddInt); returns the new value.
    static int AddInt(std::string_view key, int delta);
    // False while some value could not be written yet (a full disk) or the store is memory only.
    static bool IsSaved();

    // The writes made while one lives reach the disk together, in one transaction.
    class Group {
    public:
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
    };

    // The store these read and write (the engine sets its own); returns the one it replaces.
    static SettingsStore* Use(SettingsStore* store);
};
