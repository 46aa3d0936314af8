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
        std::size_t from = 0;
        while (from < entries.size())
            from = RunFrom(from, call);
    }

private:
    struct Entry {
        std::uint64_t sequence;
        Behaviour* behaviour;
    };
    // Calls the entries from this index on while the version holds, and gives the index to go on
    // from. Only Add, Remove, Clear and a Reserve that makes room change or move the entries, and
    // each bumps the version: while it holds, the entries stay where they are, so the walk keeps
    // its place by pointer and reloads nothing but the version after each call.
    template <typename Call> std::size_t RunFrom(std::size_t from, Call& call) {
        const std::uint32_t unchanged = version;
        const Entry* at = entries.data() + from;
        const Entry* const last = entries.data() + entries.size() - 1;
        // The next behaviour is fetched while this one runs: each lies elsewhere in memory, and the
        // call cannot begin before its object and table have arrived. The last has no next, so it
        // is called on its own, and the others need no look at whether they have one.
        for (; at != last; ++at) {
            const std::uint64_t sequence = at->sequence;
            __builtin_prefetch(at[1].behaviour);
            call(*at->behaviour);
            if (version != unchanged) return After(sequence);
        }
        const std::uint64_t sequence = last->sequence;
        call(*last->behaviour);
        return version != unchanged ? After(sequence) : entries.size();
    }
    // The index of the first entry registered after this sequence.
    std::size_t After(std::uint64_t sequence) const;

    std::vector<Entry> entries;
    std::uint32_t version = 0;
};
