#pragma once
// The settings store's tests share these: a fresh folder per test with the log captured, files built
// by hand, and a stand-in for a full disk.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/NoRoomOnDisk.h"

namespace fs = std::filesystem;

using Kind = SettingsStore::Entry::Kind;

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds files the game never writes itself, straight through SQLite.
inline void RunSql(const fs::path& path, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// A store that spans many pages, so that cutting it short loses real b-tree pages.
inline void WriteLargeStore(const fs::path& path) {
    SettingsStore store(path);
    for (int i = 0; i < 300; ++i)
        store.SetString("key" + std::to_string(i), std::string(100, 'v'));
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        folder = fs::temp_directory_path() /
                 ("skelmo-settings-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        fs::create_directories(folder);
        file = folder / "settings.db";
        Debug::SetSink([this](std::string_view line) { logLines.emplace_back(line); });
    }

    void TearDown() override {
        Debug::SetSink({});
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& item : fs::directory_iterator(folder)) {
            const std::string name = item.path().filename().string();
            const bool isSideFile = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("settings.db.damaged-") && !isSideFile) found.push_back(item.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder;
    fs::path file;
    std::vector<std::string> logLines;
};
