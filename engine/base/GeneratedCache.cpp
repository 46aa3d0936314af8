#include "engine/base/GeneratedCache.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>
#include <unistd.h>

#include "engine/base/Debug.h"
#include "engine/base/ProcessWide.h"

namespace {
// The layout of an entry: this header, then the payload. Numbers in the machine's own byte order: an entry is read
// only by the build that wrote it (the version says so), never carried to another machine.
constexpr std::array<char, 8> MAGIC = {'S', 'K', 'G', 'E', 'N', 'C', 'A', '1'};
struct Header {
    std::array<char, 8> magic;
    uint64_t versionHash;
    uint64_t keyHash;
    uint64_t payloadSize;
    uint64_t payloadChecksum;
};
static_assert(sizeof(Header) == 40);

// A payload larger than this is no entry of ours (the largest picture is a few MiB).
constexpr uint64_t MAX_PAYLOAD = uint64_t{256} << 20;

uint64_t KeyHash(std::string_view kind, std::string_view key) {
    return GeneratedCache::Hash(key, GeneratedCache::Hash(kind));
}

uint64_t Mix(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

std::mutex& ActiveLock() {
    static std::mutex lock;
    return lock;
}
// A test's reset of process-wide state turns the cache off.
ProcessWide<std::shared_ptr<const GeneratedCache>>& ActiveCache() {
    static ProcessWide<std::shared_ptr<const GeneratedCache>> cache;
    return cache;
}
} // namespace

GeneratedCache::GeneratedCache(std::filesystem::path where, std::string contentVersion)
    : folder(std::move(where)), version(std::move(contentVersion)), versionHash(Hash(version)) {
}

uint64_t GeneratedCache::Hash(std::span<const uint8_t> bytes, uint64_t seed) {
    // Eight bytes a step, each word mixed into the state: fast enough to check megabytes at start-up.
    uint64_t state = Mix(seed ^ 0x9e3779b97f4a7c15ULL ^ bytes.size());
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        state = (state ^ Mix(word)) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
    }
    uint64_t tail = 0;
    if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    return Mix(state ^ Mix(tail ^ (bytes.size() - at)));
}

uint64_t GeneratedCache::Hash(std::string_view text, uint64_t seed) {
    return Hash(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), seed);
}

std::filesystem::path GeneratedCache::EntryPath(std::string_view kind, std::string_view key) const {
    char name[17];
    std::snprintf(name, sizeof(name), "%016llx", static_cast<unsigned long long>(KeyHash(kind, key)));
    return folder / (std::string(name) + "." + std::string(kind));
}

std::optional<std::vector<uint8_t>> GeneratedCache::Load(std::string_view kind, std::string_view key) const {
    std::ifstream file(EntryPath(kind, key), std::ios::binary);
    if (!file) return std::nullopt;
    Header header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof(header))) return std::nullopt;
    if (header.magic != MAGIC || header.versionHash != versionHash || header.keyHash != KeyHash(kind, key) ||
        header.payloadSize > MAX_PAYLOAD)
        return std::nullopt;
    std::vector<uint8_t> payload(static_cast<std::size_t>(header.payloadSize));
    if (!file.read(reinterpret_cast<char*>(payload.data()), static_cast<std::streamsize>(payload.size())))
        return std::nullopt;
    // Bytes past the payload mean the file is not what its header says.
    if (file.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
    if (Hash(payload) != header.payloadChecksum) return std::nullopt;
    return payload;
}

bool GeneratedCache::Store(std::string_view kind, std::string_view key, std::span<const uint8_t> payload) const {
    const std::filesystem::path path = EntryPath(kind, key);
    // A name of this process and thread alone, so that writers of the same entry never share a temporary file.
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path temporary =
        path.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    Header header{MAGIC, versionHash, KeyHash(kind, key), payload.size(), Hash(payload)};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool isWritten = false;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (file) {
            file.write(reinterpret_cast<const char*>(&header), sizeof(header));
            file.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
            file.close();
            isWritten = !file.fail();
        }
    }
    if (isWritten) {
        std::filesystem::rename(temporary, path, error);
        if (!error) return true;
    }
    std::filesystem::remove(temporary, error);
    if (!hasLoggedFailure.exchange(true))
        Debug::Log("Cache: cannot write to " + folder.string() + "; generated pictures and sounds are made anew");
    return false;
}

std::shared_ptr<const GeneratedCache> GeneratedCache::Active() {
    std::lock_guard lock(ActiveLock());
    return ActiveCache();
}

void GeneratedCache::SetActive(std::shared_ptr<const GeneratedCache> cache) {
    std::lock_guard lock(ActiveLock());
    static_cast<std::shared_ptr<const GeneratedCache>&>(ActiveCache()) = std::move(cache);
}
