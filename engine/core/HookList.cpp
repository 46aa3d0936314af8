#include "engine/core/HookList.h"

#include <algorithm>

namespace {
struct BySequence {
    template <typename Entry> bool operator()(const Entry& entry, std::uint64_t sequence) const {
        return entry.sequence < sequence;
    }
    template <typename Entry> bool operator()(std::uint64_t sequence, const Entry& entry) const {
        return sequence < entry.sequence;
    }
};
} // namespace

void HookList::Add(std::uint64_t sequence, Behaviour& behaviour) {
    // Most behaviours go live in the order they were made: the end is the usual place.
    auto at = entries.end();
    if (!entries.empty() && entries.back().sequence > sequence)
        at = std::lower_bound(entries.begin(), entries.end(), sequence, BySequence{});
    entries.insert(at, {sequence, &behaviour});
    ++version;
}

void HookList::Reserve(std::size_t count) {
    if (entries.capacity() >= count) return;
    entries.reserve(std::max(count, entries.capacity() * 3 / 2));
    // The entries have moved: a pass under way finds its place again.
    ++version;
}

void HookList::Remove(std::uint64_t sequence) {
    auto at = std::lower_bound(entries.begin(), entries.end(), sequence, BySequence{});
    if (at == entries.end() || at->sequence != sequence) return;
    entries.erase(at);
    ++version;
}

std::size_t HookList::After(std::uint64_t sequence) const {
    return static_cast<std::size_t>(std::upper_bound(entries.begin(), entries.end(), sequence, BySequence{}) -
                                    entries.begin());
}
