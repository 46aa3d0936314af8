// The trigger areas' lists: areas join and leave as their objects turn on and off, each listed
// area has a column of bounds in its layer's group, and the pairs found each frame are reported to
// both sides' behaviours. Finding the pairs is in Physics2DPairs.cpp, the outlines and their
// overlap tests in Physics2DShapes.cpp.
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>
#include <tuple>

#include "engine/base/BitCast.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

Physics2D::Physics2D() {
    constexpr std::size_t EXPECTED_AREAS = 256;
    listed.reserve(EXPECTED_AREAS);
    columns.Reserve(EXPECTED_AREAS + LANES);
    sweeping.reserve(EXPECTED_AREAS);
    for (std::size_t i = 0; i < LANES; ++i)
        columns.Add();
    current.reserve(EXPECTED_AREAS);
    previous.reserve(EXPECTED_AREAS);
    entered.reserve(EXPECTED_AREAS);
    runs.reserve(MOST_RUNS);
    meets.fill(~0u);
}

bool Collider2D::IsLive() const {
    return enabled && GetGameObject().ActiveInHierarchy();
}

void Collider2D::OnAttach(World& world) {
    world.Get<Physics2D>().Add(this);
}

void Collider2D::OnHierarchyActivated() {
    if (physics) physics->List(*this);
}

void Collider2D::OnHierarchyDeactivated() {
    activation++;
    if (physics) physics->Unlist(*this);
}

void Collider2D::OnDetach(World& world) {
    world.Get<Physics2D>().Remove(this);
}

void Rigidbody::OnAttach(World& world) {
    world.Get<Physics2D>().Add(this);
}

void Rigidbody::OnDetach(World& world) {
    world.Get<Physics2D>().Remove(this);
}

void Physics2D::Remove(Rigidbody* body) {
    bodies.erase(std::remove(bodies.begin(), bodies.end(), body), bodies.end());
}

void Physics2D::ApplyPendingMoves() {
    for (Rigidbody* body : bodies) {
        if (body->hasPendingMove) {
            body->GetTransform().SetPosition(body->pendingPosition);
            body->hasPendingMove = false;
        }
    }
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    auto set = [this, ignore](int layer, int other) {
        const uint32_t bit = 1u << other;
        auto& mask = meets[static_cast<std::size_t>(layer)];
        mask = ignore ? mask & ~bit : mask | bit;
    };
    set(a, b);
    set(b, a);
    PlanRuns();
}

void Physics2D::Add(Collider2D* collider) {
    collider->physics = this;
    if (collider->GetGameObject().ActiveInHierarchy()) List(*collider);
}

void Physics2D::Remove(Collider2D* collider) {
    if (collider->physics != this) return;
    Unlist(*collider);
    collider->physics = nullptr;
}

void Physics2D::List(Collider2D& collider) {
    if (collider.listedAt != Collider2D::NOT_LISTED) return;
    collider.listedAt = static_cast<uint32_t>(listed.size());
    // The shape is built at the next pass: the object may still move before then.
    Listed& area = listed.emplace_back();
    area.collider = &collider;
    area.object = &collider.GetGameObject();
    area.layer = static_cast<uint8_t>(area.object->layer);
    area.column = Group(area.object->layer, collider.listedAt);
}

void Physics2D::Unlist(Collider2D& collider) {
    const uint32_t slot = collider.listedAt;
    if (slot == Collider2D::NOT_LISTED) return;
    collider.listedAt = Collider2D::NOT_LISTED;
    Ungroup(listed[slot].layer, listed[slot].column);
    // The last area moves into the freed slot and keeps its column.
    const auto last = static_cast<uint32_t>(listed.size() - 1);
    if (slot != last) {
        listed[slot] = listed[last];
        listed[slot].collider->listedAt = slot;
        columns.slot[listed[slot].column] = slot;
    }
    listed.pop_back();
}

void Physics2D::Columns::Reserve(std::size_t count) {
    bounds.reserve(count);
    slot.reserve(count);
}

void Physics2D::Column::Empty() {
    constexpr float INF = std::numeric_limits<float>::infinity();
    *this = {{INF, INF}, {INF, INF}};
}

void Physics2D::Columns::Add() {
    bounds.emplace_back().Empty();
    slot.push_back(0);
}

void Physics2D::Columns::Drop() {
    bounds.pop_back();
    slot.pop_back();
}

void Physics2D::MoveColumn(uint32_t from, uint32_t to) {
    columns.bounds[to] = columns.bounds[from];
    columns.slot[to] = columns.slot[from];
    listed[columns.slot[to]].column = to;
}

uint32_t Physics2D::Group(int layer, uint32_t slot) {
    // Each later group gives its first column to the place after its last, from the last group
    // down, which leaves a free column at the end of this layer's group.
    columns.Add();
    const auto layerBit = static_cast<uint32_t>(1) << layer;
    uint32_t free = groupStart[LAYER_COUNT];
    for (uint32_t later = occupied & ~(layerBit | (layerBit - 1)); later != 0;) {
        const int highest = 31 - std::countl_zero(later);
        later &= ~(1u << highest);
        const auto each = static_cast<std::size_t>(highest);
        MoveColumn(groupStart[each], free);
        free = groupStart[each];
    }
    for (auto each = static_cast<std::size_t>(layer) + 1; each <= LAYER_COUNT; ++each)
        groupStart[each]++;
    occupied |= layerBit;
    columns.bounds[free].Empty();
    columns.slot[free] = slot;
    return free;
}

void Physics2D::Ungroup(int layer, uint32_t column) {
    // The group's last column fills the gap, and each later group gives its last column to the
    // place before its first, which leaves the last column of all free.
    const auto layerBit = static_cast<uint32_t>(1) << layer;
    uint32_t free = groupStart[static_cast<std::size_t>(layer) + 1] - 1;
    if (column != free) MoveColumn(free, column);
    for (uint32_t later = occupied & ~(layerBit | (layerBit - 1)); later != 0; later &= later - 1) {
        const auto each = static_cast<std::size_t>(std::countr_zero(later));
        const uint32_t last = groupStart[each + 1] - 1;
        MoveColumn(last, free);
        free = last;
    }
    for (auto each = static_cast<std::size_t>(layer) + 1; each <= LAYER_COUNT; ++each)
        groupStart[each]--;
    if (groupStart[static_cast<std::size_t>(layer)] == groupStart[static_cast<std::size_t>(layer) + 1])
        occupied &= ~layerBit;
    // The columns end with as many empty ones as before.
    columns.bounds[free].Empty();
    columns.Drop();
}

Physics2D::Turn::Turn(const Quaternion& rotation)
    : values{BitCast<uint32_t>(rotation.x), BitCast<uint32_t>(rotation.y), BitCast<uint32_t>(rotation.z),
             BitCast<uint32_t>(rotation.w)} {
}

bool Physics2D::Turn::IsSame(const Turn& other) const {
    // Value by value, not as one block of memory: the values were just stored one float at a time.
    bool isSame = true;
    for (std::size_t i = 0; i < values.size(); ++i)
        isSame = isSame && values[i] == other.values[i];
    return isSame;
}

bool Physics2D::Pair::operator<(const Pair& other) const {
    return std::tie(a, aGeneration, aActivation, b, bGeneration, bActivation) <
           std::tie(other.a, other.aGeneration, other.aActivation, other.b, other.bGeneration, other.bActivation);
}

Collider2D* Physics2D::LiveSide(Collider2D* collider, uint32_t index, uint32_t generation) {
    return Object::IsAlive(index, generation) && collider->IsLive() ? collider : nullptr;
}

void Physics2D::ReportContacts() {
    FindPairs();
    // Most frames have no contact now and had none before: nothing to tell apart or report.
    if (current.empty() && previous.empty()) return;
    entered.clear();
    std::set_difference(current.begin(), current.end(), previous.begin(), previous.end(), std::back_inserter(entered));
    previous.swap(current);

    // Handlers may deactivate or destroy objects: check each side again and skip dead ones.
    for (const Pair& pair : entered) {
        Collider2D* a = LiveSide(pair.colliderA, pair.a, pair.aGeneration);
        Collider2D* b = LiveSide(pair.colliderB, pair.b, pair.bGeneration);
        if (!a || !b) continue;
        GameObject& objectA = a->GetGameObject();
        GameObject& objectB = b->GetGameObject();
        auto notify = [](GameObject& self, GameObject& other) {
            const auto& components = self.Components();
            for (std::size_t i = 0; i < components.size(); ++i)
                if (components[i]->Hooks() & ComponentKinds::HOOK_TRIGGER_ENTER)
                    if (self.ActiveInHierarchy()) static_cast<Behaviour*>(components[i])->OnTriggerEnter2D(other);
        };
        notify(objectA, objectB);
        notify(objectB, objectA);
    }
}
