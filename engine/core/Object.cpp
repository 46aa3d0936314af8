#include "engine/core/Object.h"

#include <vector>

namespace {
struct Slot {
    uint32_t generation = 1;
    bool alive = false;
};
struct Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    int live = 0;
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
        handleIndex = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    Slot& slot = table.slots[handleIndex];
    slot.alive = true;
    handleGeneration = slot.generation;
    table.live++;
}

Object::~Object() {
    Table& table = Handles();
    Slot& slot = table.slots[handleIndex];
    slot.alive = false;
    slot.generation++;
    table.freeSlots.push_back(handleIndex);
    table.live--;
}

bool Object::IsAlive(uint32_t index, uint32_t generation) {
    const Table& table = Handles();
    return index < table.slots.size() && table.slots[index].alive && table.slots[index].generation == generation;
}

int Object::LiveCount() {
    return Handles().live;
}
