#pragma once
// A folder of generated data (the pictures and sounds the game draws and synthesizes at start) kept between runs,
// so a later start reads them instead of making them again. One file an entry, named by a hash of its kind and key
// (the key names the item and the parameters it is made from). The file's header carries the version of the
// generators that made it and a checksum of the payload: an entry that is missing, truncated, damaged, of another
// key or of another version is never used; the caller makes the item again and stores it over the old file.
// Entries are written to a temporary file and renamed into place, so a reader (another copy of the game, too)
// sees a whole entry or none. Any thread may use one cache at the same time.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GeneratedCache {
public:
    // version names the generators: entries made by another version are stale.
    GeneratedCache(std::filesystem::path folder, std::string version);

    // The payload stored under the key, or nothing when there is no valid entry of this version.
    std::optional<std::vector<uint8_t>> Load(std::string_view kind, std::string_view key) const;
    // Stores the payload under the key, replacing any entry; false (logged once per cache) when it cannot.
    bool Store(std::string_view kind, std::string_view key, std::span<const uint8_t> payload) const;
    // The file that holds the entry of this key.
    std::filesystem::path EntryPath(std::string_view kind, std::string_view key) const;

    const std::filesystem::path& Folder() const { return folder; }

    // The cache the generators use (none: they make everything); process-wide, safe to read from any thread.
    static std::shared_ptr<const GeneratedCache> Active();
    static void SetActive(std::shared_ptr<const GeneratedCache> cache);

    // A 64-bit hash of bytes (not cryptographic: it finds damage, it does not stop tampering).
    static uint64_t Hash(std::span<const uint8_t> bytes, uint64_t seed = 0);
    static uint64_t Hash(std::string_view text, uint64_t seed = 0);

private:
    std::filesystem::path folder;
    std::string version;
    uint64_t versionHash = 0;
    mutable std::atomic<bool> hasLoggedFailure{false};
};
