#include "engine/core/Object.h"

#include <vector>

namespace {
struct Table {
    // The generation each slot gives its next object; it moves on when an object leaves.
    std::vector<uint32_t> generations;
    // What Object::IsAlive reads: the generation of the slot's living object, or 0.
    std::vector<uint32_t> live;
    std::vector<uint32_t> freeSlots;
    int count = 0;
};
Table& Handles() {
    static Table table;
    return table;
}
} // namespace

Object::Object() {
    Table& table = Handles();
    if (!table.freeSlots.empty()) {
        handleIndex = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        handleIndex = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(1);
        table.live.push_back(0);
        liveGenerations = table.live.data();
        slotCount = static_cast<uint32_t>(table.live.size());
    }
    handleGeneration = table.generations[handleIndex];
    table.live[handleIndex] = handleGeneration;
    table.count++;
}

Object::~Object() {
    Table& table = Handles();
    table.live[handleIndex] = 0;
    // 0 marks a slot without an object: a generation that wraps around skips it.
    if (++table.generations[handleIndex] == 0) table.generations[handleIndex] = 1;
    table.freeSlots.push_back(handleIndex);
    table.count--;
}

int Object::LiveCount() {
    return Handles().count;
}
