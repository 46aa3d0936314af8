#pragma once
// Nodes made ahead of time for a std::map with std::string keys whose keys first appear while the game plays (a
// setting written for the first time at a game over, an event counted for the first time in a run). A new key takes
// a spare node, its key's room already reserved, so adding it allocates nothing while spares last; with none left it
// is added the ordinary way. A removed key gives its node back. A new entry's value is whatever its node held (the
// value Reserve prepared, or a removed entry's), so the caller sets it.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename Map> class SpareNodes {
public:
    // Makes nodes until `count` are spare, each with room for a key of `keyRoom` characters and its value made
    // ready by `prepare` (room reserved in a string it holds, say).
    template <typename Prepare> void Reserve(std::size_t count, std::size_t keyRoom, Prepare prepare) {
        spares.reserve(count);
        Map maker;
        while (spares.size() < count) {
            auto node = maker.extract(maker.try_emplace(std::string()).first);
            node.key().reserve(keyRoom);
            prepare(node.mapped());
            spares.push_back(std::move(node));
        }
    }
    void Reserve(std::size_t count, std::size_t keyRoom) {
        Reserve(count, keyRoom, [](typename Map::mapped_type&) {});
    }

    // The entry of the key and whether it was added just now.
    std::pair<typename Map::iterator, bool> FindOrAdd(Map& map, std::string_view key) {
        auto found = map.find(key);
        if (found != map.end()) return {found, false};
        if (spares.empty() || spares.back().key().capacity() < key.size())
            return {map.try_emplace(std::string(key)).first, true};
        auto node = std::move(spares.back());
        spares.pop_back();
        node.key().assign(key);
        return {map.insert(std::move(node)).position, true};
    }

    // Removes the entry and keeps its node while there is reserved room for it.
    void Erase(Map& map, typename Map::iterator at) {
        auto node = map.extract(at);
        if (spares.size() < spares.capacity()) spares.push_back(std::move(node));
    }

    std::size_t Count() const { return spares.size(); }

private:
    std::vector<typename Map::node_type> spares;
};
