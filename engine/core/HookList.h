#pragma once
// The live behaviours that override one hook, in the order they were registered, so a frame calls
// the hook on those alone. Entries come and go while the hook runs (a behaviour may switch objects
// on or off); a run goes on with the first entry registered after the one it called last, which
// visits exactly the behaviours a pass over every behaviour in registration order would call.

#include <cstddef>
#include <cstdint>
#include <vector>

class Behaviour;

class HookList {
public:
    void Add(std::uint64_t sequence, Behaviour& behaviour);
    void Remove(std::uint64_t sequence);
    void Clear() {
        entries.clear();
        ++version;
    }
    std::size_t Size() const { return entries.size(); }
    // Makes room for this many entries (growing by at least half again), so going live never allocates.
    void Reserve(std::size_t count);

    template <typename Call> void Run(Call&& call) {
        // Only Add, Remove and Clear change the entries, and each bumps the version: while it holds,
        // the count holds too.
        std::size_t count = entries.size();
        std::size_t i = 0;
        while (i < count) {
            Behaviour* const behaviour = entries[i].behaviour;
            const std::uint64_t sequence = entries[i].sequence;
            // The next behaviour is fetched while this one runs: each lies elsewhere in memory, and
            // the call cannot begin before its object and table have arrived.
            if (i + 1 < count) __builtin_prefetch(entries[i + 1].behaviour);
            const std::uint32_t before = version;
            call(*behaviour);
            if (version == before) {
                ++i;
            } else {
                i = After(sequence);
                count = entries.size();
            }
        }
    }

private:
    struct Entry {
        std::uint64_t sequence;
        Behaviour* behaviour;
    };
    // The index of the first entry registered after this sequence.
    std::size_t After(std::uint64_t sequence) const;

    std::vector<Entry> entries;
    std::uint32_t version = 0;
};
