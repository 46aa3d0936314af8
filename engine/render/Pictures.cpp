#include "engine/render/Pictures.h"

int Pictures::Add(std::string name, Picture picture) {
    auto found = byName.find(name);
    if (found != byName.end()) {
        Entry& entry = entries[static_cast<std::size_t>(found->second)];
        entry.picture = std::make_shared<const Picture>(std::move(picture));
        entry.version++;
        return found->second;
    }
    int id = static_cast<int>(entries.size());
    byName.emplace(name, id);
    entries.push_back({std::move(name), std::make_shared<const Picture>(std::move(picture)), 0});
    return id;
}

void Pictures::DropPixels(int id) {
    Entry& entry = entries[static_cast<std::size_t>(id)];
    if (entry.picture->pixels.empty()) return;
    auto sizeOnly = std::make_shared<Picture>();
    sizeOnly->width = entry.picture->width;
    sizeOnly->height = entry.picture->height;
    entry.picture = std::move(sizeOnly);
}

int Pictures::Find(std::string_view name) const {
    auto found = byName.find(std::string(name));
    return found == byName.end() ? NONE : found->second;
}

void Pictures::AddAll(const Pictures& other) {
    for (const Entry& entry : other.entries) {
        auto found = byName.find(entry.name);
        if (found != byName.end()) {
            Entry& mine = entries[static_cast<std::size_t>(found->second)];
            mine.picture = entry.picture;
            mine.version++;
            continue;
        }
        byName.emplace(entry.name, static_cast<int>(entries.size()));
        entries.push_back({entry.name, entry.picture, 0});
    }
}
