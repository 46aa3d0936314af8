#pragma once
// The pictures of the running game by id and name. Generated art is added at start-up; the
// drawing backend uploads each picture once and again only when its version changes.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"

class Pictures {
public:
    static constexpr int NONE = -1;

    // Adds (or replaces, keeping the id) the picture of this name; returns its id.
    int Add(std::string name, Picture picture);
    // Adds every picture of another set under its name, sharing the pixels (no copy).
    void AddAll(const Pictures& other);
    // Lets go of the picture's pixels and keeps its size and version: a window's renderer calls it once the picture
    // is on the GPU, so the process holds no second copy. The pixels are freed when no other set shares them.
    void DropPixels(int id);
    // The id of a named picture, or NONE.
    int Find(std::string_view name) const;
    const Picture& Get(int id) const { return *entries[static_cast<std::size_t>(id)].picture; }
    const std::string& Name(int id) const { return entries[static_cast<std::size_t>(id)].name; }
    int Version(int id) const { return entries[static_cast<std::size_t>(id)].version; }
    int Count() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const Picture> picture;
        int version = 0;
    };
    std::vector<Entry> entries;
    std::unordered_map<std::string, int> byName;
};
