#pragma once
// The pictures of the running game by id and name. Generated art is added at start-up as recipes: a recipe draws
// its picture the first time anything asks for the pixels (the drawing backend, when the picture is first shown),
// or earlier on a background builder (PictureBuilder), so a start pays only for the pictures of its first frame
// and no frame ever shows a picture that is not there. With a GeneratedCache active, a recipe's picture is read
// from the cache instead of drawn when a valid entry is there. The drawing backend uploads each picture once and
// again only when its version changes (a picture added again under its name).

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/PictureId.h"

// One picture that may not be drawn yet. Its recipe runs once, on whichever thread asks first; a second thread that
// asks meanwhile waits for that picture. A window lets go of the pixels once they are on the GPU (Release); the
// recipe stays, so a later Get (a lost texture) reads them from the cache or draws them again, alike to the byte.
class LazyPicture {
public:
    explicit LazyPicture(Picture drawn);
    // The cache key is the picture's name and whatever else the recipe depends on (its parameters).
    LazyPicture(std::function<Picture()> recipe, std::string cacheKey);
    LazyPicture(const LazyPicture&) = delete;
    LazyPicture& operator=(const LazyPicture&) = delete;

    // The pixels, drawn (or read from the cache) now if they are not in memory; the reference stays valid until
    // Release.
    const Picture& Get();
    // Whether the pixels are in memory.
    bool IsDrawn() const { return isDrawn.load(std::memory_order_acquire); }
    // Whether the picture was made at least once (it may have been released, or left in the cache only since).
    bool WasMade() const { return wasMade.load(std::memory_order_acquire); }
    // Makes the picture ahead of its first use. Without keepPixels a picture that the cache then holds is left
    // there, not in memory: its first Get reads it back.
    void Prepare(bool keepPixels);
    // Lets go of the pixels of a picture that a recipe can make again (a picture added as pixels keeps them);
    // whether it did. No other thread may be reading the pixels.
    bool Release();

private:
    Picture Make();

    std::mutex drawing;
    std::atomic<bool> isDrawn{false};
    std::atomic<bool> wasMade{false};
    std::function<Picture()> recipe;
    std::string cacheKey;
    Picture picture;
};

class Pictures {
public:
    static constexpr int NONE = PictureId::NONE;
    using Recipe = std::function<Picture()>;

    // Adds (or replaces, keeping the id) the picture of this name; returns its id.
    int Add(std::string name, Picture picture);
    // Adds (or replaces, keeping the id) a picture drawn by the recipe when first needed. The recipe must depend
    // on nothing but constants and `parameters` (which keys it in the cache with the name), and must be safe to
    // run on another thread.
    int Add(std::string name, Recipe recipe, std::string_view parameters = {});
    // Keeps an id for a name whose picture another part adds later: a 1 x 1 transparent stand-in until then.
    // Returns the id the name has if it has one already.
    int Reserve(std::string_view name);
    // Whether a picture (not merely a reservation) is there under the name.
    bool Has(std::string_view name) const;
    // Adds every picture of another set under its name, sharing the pictures (no copy, drawn once for both).
    void AddAll(const Pictures& other);
    // Lets go of the picture's pixels and keeps its version: a window's renderer calls it once the picture is on the
    // GPU, so the process holds no second copy. The next Get makes them again (the cache, else the recipe), so a
    // texture that is lost can be uploaded anew. Every set that shares the picture lets go of it.
    void DropPixels(int id);
    // The id of a named picture, or NONE.
    int Find(std::string_view name) const;
    // The pixels of a picture, drawn now if they are not in memory.
    const Picture& Get(int id) const { return entries[static_cast<std::size_t>(id)].picture->Get(); }
    const std::string& Name(int id) const { return entries[static_cast<std::size_t>(id)].name; }
    int Version(int id) const { return entries[static_cast<std::size_t>(id)].version; }
    int Count() const { return static_cast<int>(entries.size()); }
    bool IsDrawn(int id) const { return entries[static_cast<std::size_t>(id)].picture->IsDrawn(); }
    // The pictures never made yet, in id order (for a builder to draw ahead of their first use).
    std::vector<std::shared_ptr<LazyPicture>> Undrawn() const;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<LazyPicture> picture;
        int version = 0;
        bool isReserved = false;
    };
    int Put(std::string name, std::shared_ptr<LazyPicture> picture, bool isReserved = false);

    std::vector<Entry> entries;
    // Looked up by string_view without making a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> byName;
};
