/*
 * Loads a synthesized clip from the active cache, or makes it and stores it. Get turns a stored
 * entry back into a clip with FromBytes; an entry that FromBytes rejects counts as absent, so the
 * clip is made anew and stored under the same kind and key.
 */
#include "engine/audio/ClipCache.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/GeneratedCache.h"

namespace ClipCache {
namespace {
using Sample = decltype(AudioClip::samples)::value_type;
// Samples are copied as raw bytes both ways, which holds only for such types.
static_assert(std::is_trivially_copyable_v<Sample>);

// The kind names the sample type, so entries of clips kept in another format never match.
std::string Kind() {
    // Gives "clipi16" for the 16-bit integer samples.
    return std::string("clip") + (std::is_floating_point_v<Sample> ? "f" : "i") + std::to_string(sizeof(Sample) * 8);
}

// The name's length and the name, then the samples.
std::vector<uint8_t> ToBytes(const AudioClip& clip) {
    const uint64_t nameSize = clip.name.size();
    // A name of 3 letters and 4 samples take 8 + 3 + 8 = 19 bytes.
    std::vector<uint8_t> bytes(sizeof(nameSize) + clip.name.size() + clip.samples.size() * sizeof(Sample));
    uint8_t* at = bytes.data();
    std::memcpy(at, &nameSize, sizeof(nameSize));
    at += sizeof(nameSize);
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): a length-prefixed field, not a C string.
    if (nameSize) std::memcpy(at, clip.name.data(), clip.name.size());
    at += clip.name.size();
    if (!clip.samples.empty()) std::memcpy(at, clip.samples.data(), clip.samples.size() * sizeof(Sample));
    return bytes;
}

std::optional<AudioClip> FromBytes(const std::vector<uint8_t>& bytes) {
    uint64_t nameSize = 0;
    if (bytes.size() < sizeof(nameSize)) return std::nullopt;
    std::memcpy(&nameSize, bytes.data(), sizeof(nameSize));
    const std::size_t rest = bytes.size() - sizeof(nameSize);
    // The name is checked first, as rest - nameSize is unsigned and would wrap. What remains must
    // be whole stereo frames of 4 bytes: 19 bytes leave 11, less 3 is 8, two frames.
    if (nameSize > rest || (rest - nameSize) % (sizeof(Sample) * AudioClip::CHANNELS) != 0) return std::nullopt;
    AudioClip clip;
    const uint8_t* at = bytes.data() + sizeof(nameSize);
    clip.name.assign(reinterpret_cast<const char*>(at), static_cast<std::size_t>(nameSize));
    at += nameSize;
    clip.samples.resize((rest - nameSize) / sizeof(Sample));
    if (!clip.samples.empty()) std::memcpy(clip.samples.data(), at, clip.samples.size() * sizeof(Sample));
    return clip;
}
} // namespace

std::shared_ptr<const AudioClip> Get(std::string_view key,
                                     const std::function<std::shared_ptr<const AudioClip>()>& make) {
    const std::shared_ptr<const GeneratedCache> cache = GeneratedCache::Active();
    if (!cache) return make();
    const std::string kind = Kind();
    if (auto bytes = cache->Load(kind, key)) {
        if (auto clip = FromBytes(*bytes)) return std::make_shared<const AudioClip>(std::move(*clip));
    }
    std::shared_ptr<const AudioClip> made = make();
    // A null clip is returned but not stored, so the next call tries again.
    if (made) cache->Store(kind, key, ToBytes(*made));
    return made;
}
} // namespace ClipCache
