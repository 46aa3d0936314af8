/*
 * Registers pictures under names and hands out ids, which are indices into entries.
 */
#include "engine/Pictures.h"

int Pictures::Add(std::string name, Picture picture) {
    auto found = byName.find(name);
    if (found != byName.end()) {
        // A known name keeps its id and gets a new picture; the raised version tells the two
        // apart.
        Entry& entry = entries[static_cast<std::size_t>(found->second)];
        entry.picture = std::make_shared<const Picture>(std::move(picture));
        entry.version++;
        return found->second;
    }
    int id = static_cast<int>(entries.size());
    // Must come before the push, which moves name away.
    byName.emplace(name, id);
    entries.push_back({std::move(name), std::make_shared<const Picture>(std::move(picture)), 0});
    return id;
}

int Pictures::Find(std::string_view name) const {
    auto found = byName.find(std::string(name));
    return found == byName.end() ? NONE : found->second;
}
