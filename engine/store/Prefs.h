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

    // The store these read and write (the engine sets its own); returns the one it replaces.
    static SettingsStore* Use(SettingsStore* store);
};
