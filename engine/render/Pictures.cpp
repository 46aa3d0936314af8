/*
 * Makes pictures on demand and files them by name. Put gives a name an id, which is its index in
 * entries, and holds a shared LazyPicture there; Get or Prepare makes the pixels under that
 * picture's own mutex, from the active cache when its entry decodes and otherwise from the recipe.
 * Two atomic flags let callers skip the lock: isDrawn follows the pixels in memory and falls on
 * Release, while wasMade, once set, stays set.
 */
#include "engine/render/Pictures.h"

#include <cstring>

#include "engine/base/GeneratedCache.h"

namespace {
constexpr std::string_view CACHE_KIND = "picture";
// Width and height ahead of the pixels.
constexpr std::size_t SIZE_BYTES = 2 * sizeof(uint32_t);

// The payload's own buffer becomes the pixels (the size moved out of the way), so a read holds no second copy.
std::optional<Picture> FromBytes(std::vector<uint8_t> bytes) {
    if (bytes.size() < SIZE_BYTES) return std::nullopt;
    uint32_t size[2];
    std::memcpy(size, bytes.data(), SIZE_BYTES);
    const uint64_t pixelBytes = uint64_t{size[0]} * size[1] * Picture::CHANNELS;
    // The side limit bounds the product to 2^15 x 2^15 x 4 = 2^32 bytes, which 64 bits hold. A 2 x
    // 3 picture must come to exactly 8 + 24 = 32 bytes, so a cut-off payload is refused.
    if (size[0] > (1u << 15) || size[1] > (1u << 15) || bytes.size() != SIZE_BYTES + pixelBytes) return std::nullopt;
    Picture picture;
    picture.width = static_cast<int>(size[0]);
    picture.height = static_cast<int>(size[1]);
    bytes.erase(bytes.begin(), bytes.begin() + SIZE_BYTES);
    picture.pixels = std::move(bytes);
    return picture;
}

std::vector<uint8_t> ToBytes(const Picture& picture) {
    std::vector<uint8_t> bytes(SIZE_BYTES + picture.pixels.size());
    const uint32_t size[2] = {static_cast<uint32_t>(picture.width), static_cast<uint32_t>(picture.height)};
    std::memcpy(bytes.data(), size, SIZE_BYTES);
    if (!picture.pixels.empty()) std::memcpy(bytes.data() + SIZE_BYTES, picture.pixels.data(), picture.pixels.size());
    return bytes;
}
} // namespace

// Leaves recipe empty, which is how Release knows these pixels cannot be made again.
LazyPicture::LazyPicture(Picture drawn) : picture(std::move(drawn)) {
    isDrawn.store(true, std::memory_order_release);
    wasMade.store(true, std::memory_order_release);
}

LazyPicture::LazyPicture(std::function<Picture()> draw, std::string key)
    : recipe(std::move(draw)), cacheKey(std::move(key)) {
}

const Picture& LazyPicture::Get() {
    if (IsDrawn()) return picture;
    std::lock_guard lock(drawing);
    // Checked again under the lock, since another thread may have made the picture while this one
    // waited. The flag is stored after the pixels, so a lock-free reader that sees it also sees
    // them.
    if (!IsDrawn()) {
        picture = Make();
        wasMade.store(true, std::memory_order_release);
        isDrawn.store(true, std::memory_order_release);
    }
    return picture;
}

void LazyPicture::Prepare(bool keepPixels) {
    if (WasMade()) return;
    std::lock_guard lock(drawing);
    if (WasMade()) return;
    const std::shared_ptr<const GeneratedCache> cache = GeneratedCache::Active();
    if (!keepPixels && cache) {
        // A valid entry is all a later Get needs; a picture drawn now is kept in memory only if it cannot be stored.
        auto bytes = cache->Load(CACHE_KIND, cacheKey);
        bool isStored = bytes && FromBytes(std::move(*bytes));
        Picture drawn;
        if (!isStored) {
            drawn = recipe();
            isStored = cache->Store(CACHE_KIND, cacheKey, ToBytes(drawn));
        }
        if (isStored) {
            // isDrawn stays false, so the next Get takes the lock and Make reads the entry back,
            // or runs the recipe if the entry has gone.
            wasMade.store(true, std::memory_order_release);
            return;
        }
        picture = std::move(drawn);
    } else {
        picture = Make();
    }
    wasMade.store(true, std::memory_order_release);
    isDrawn.store(true, std::memory_order_release);
}

bool LazyPicture::Release() {
    if (!recipe) return false;
    std::lock_guard lock(drawing);
    if (!IsDrawn()) return false;
    isDrawn.store(false, std::memory_order_release);
    picture = Picture();
    return true;
}

// Called with the mutex held by Get or Prepare. A missing or malformed entry falls through to the
// recipe, and the result of Store is ignored because the drawn picture is returned anyway.
Picture LazyPicture::Make() {
    const std::shared_ptr<const GeneratedCache> cache = GeneratedCache::Active();
    if (!cache) return recipe();
    if (auto bytes = cache->Load(CACHE_KIND, cacheKey)) {
        if (auto cached = FromBytes(std::move(*bytes))) return std::move(*cached);
    }
    Picture drawn = recipe();
    cache->Store(CACHE_KIND, cacheKey, ToBytes(drawn));
    return drawn;
}

int Pictures::Put(std::string name, std::shared_ptr<LazyPicture> picture, bool isReserved) {
    auto found = byName.find(name);
    if (found != byName.end()) {
        Entry& entry = entries[static_cast<std::size_t>(found->second)];
        entry.picture = std::move(picture);
        // The id stays valid for its holders, so the raised version is what shows that the picture
        // changed.
        entry.version++;
        entry.isReserved = isReserved;
        return found->second;
    }
    int id = static_cast<int>(entries.size());
    byName.emplace(name, id);
    entries.push_back({std::move(name), std::move(picture), 0, isReserved});
    return id;
}

int Pictures::Add(std::string name, Picture picture) {
    return Put(std::move(name), std::make_shared<LazyPicture>(std::move(picture)));
}

int Pictures::Add(std::string name, Recipe recipe, std::string_view parameters) {
    // The name is copied before it is moved on; "dot" with parameters "red" gives the key
    // "dot|red".
    std::string key = name;
    if (!parameters.empty()) key.append("|").append(parameters);
    return Put(std::move(name), std::make_shared<LazyPicture>(std::move(recipe), std::move(key)));
}

int Pictures::Reserve(std::string_view name) {
    const int id = Find(name);
    return id != NONE ? id : Put(std::string(name), std::make_shared<LazyPicture>(Picture(1, 1)), true);
}

bool Pictures::Has(std::string_view name) const {
    const int id = Find(name);
    return id != NONE && !entries[static_cast<std::size_t>(id)].isReserved;
}

void Pictures::DropPixels(int id) {
    entries[static_cast<std::size_t>(id)].picture->Release();
}

int Pictures::Find(std::string_view name) const {
    auto found = byName.find(name);
    return found == byName.end() ? NONE : found->second;
}

void Pictures::AddAll(const Pictures& other) {
    for (const Entry& entry : other.entries) {
        auto found = byName.find(entry.name);
        if (found != byName.end()) {
            Entry& mine = entries[static_cast<std::size_t>(found->second)];
            mine.picture = entry.picture;
            mine.version++;
            mine.isReserved = entry.isReserved;
            continue;
        }
        byName.emplace(entry.name, static_cast<int>(entries.size()));
        entries.push_back(entry);
        // This set counts its own replacements, so the other set's version is not carried over.
        entries.back().version = 0;
    }
}

// Shared pointers keep the pictures alive for the caller even if the set replaces them meanwhile.
std::vector<std::shared_ptr<LazyPicture>> Pictures::Undrawn() const {
    std::vector<std::shared_ptr<LazyPicture>> undrawn;
    for (const Entry& entry : entries) {
        if (!entry.picture->WasMade()) undrawn.push_back(entry.picture);
    }
    return undrawn;
}
