// Finding the pairs of areas that overlap this frame: each listed area is placed (its centre and
// loose bounds in its column brought up to date), the groups of layers that meet are compared
// four columns at a time, and a shape is looked at only for pairs whose bounds meet.
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

#include "engine/base/BitCast.h"
#include "engine/base/Lanes.h"
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline Vector2 Physics2D::CentreOf(const Collider2D& collider, const Transform& transform) {
    // Without an offset (either zero counts) the centre is the cached world position: the same
    // point as the walk. One test of the bits instead of a compare for each.
    constexpr uint32_t NOT_SIGN = 0x7fffffffu;
    const bool hasOffset =
        ((BitCast<uint32_t>(collider.offset.x) | BitCast<uint32_t>(collider.offset.y)) & NOT_SIGN) != 0;
    const Vector3 centre = hasOffset ? transform.TransformPoint(Vector3(collider.offset, 0)) : transform.Position();
    return {centre.x, centre.y};
}

void Physics2D::Bound(const Vector2& centre, const Vector2& extent, float low[2], float high[2]) {
    low[0] = centre.x - extent.x;
    high[0] = centre.x + extent.x;
    low[1] = centre.y - extent.y;
    high[1] = centre.y + extent.y;
}

void Physics2D::ShapeOf(Collider2D& collider, Shape& shape) {
    const Transform& transform = collider.GetTransform();
    Measure(collider, transform.LossyScale(), shape);
    if (!shape.isCircle) Orient(transform.Rotation(), shape);
    shape.centre = CentreOf(collider, transform);
    Bound(shape.centre, shape.extent, shape.low, shape.high);
}

bool Physics2D::BoundsMeet(const Shape& a, const Shape& b) {
    return a.low[0] < b.high[0] && b.low[0] < a.high[0] && a.low[1] < b.high[1] && b.low[1] < a.high[1];
}

bool Physics2D::Overlap(const Collider2D& a, const Collider2D& b) {
    Shape shapeA, shapeB;
    ShapeOf(const_cast<Collider2D&>(a), shapeA);
    ShapeOf(const_cast<Collider2D&>(b), shapeB);
    return Overlap(shapeA, shapeB);
}

[[gnu::noinline]] void Physics2D::Remeasure(Listed& area) {
    const Collider2D& collider = *area.collider;
    Shape& shape = area.shape;
    // Placing has just read it, so it is current.
    const Vector3 scale = area.object->transform.LossyScale();
    Measure(collider, scale, shape);
    // A turned box's bounds need its axes, which take a square root and a division. The pair test
    // runs on bounds that hold the box however it turns (on either axis it reaches at most its
    // half diagonal from the centre; the margin covers rounding, and the squares are taken in
    // double so that neither overflows or vanishes), and the exact ones are made only for areas
    // whose loose bounds meet another's.
    const double halfX = shape.halfSize.x, halfY = shape.halfSize.y;
    const auto halfDiagonal = static_cast<float>(std::sqrt(halfX * halfX + halfY * halfY));
    area.loose = shape.isCircle ? shape.extent
                                : Vector2(halfDiagonal * LOOSE_MARGIN + std::numeric_limits<float>::min());
    area.scale = {BitCast<uint32_t>(scale.x), BitCast<uint32_t>(scale.y)};
    area.isOriented = false;
}

namespace {
// The x and y at from, twice over: x, y, x, y.
Lanes Twice(const void* from) {
    // The pair as one 8-byte number: one load, and one copy to the high half.
    using Halves = double __attribute__((vector_size(16)));
    double pair;
    std::memcpy(&pair, from, sizeof pair);
    return BitCast<Lanes>(Halves{pair, pair});
}
} // namespace

// Inlined into the one loop that calls it: a call for each area cost a fifth of placing it.
[[gnu::always_inline]] inline uint32_t Physics2D::Place(Listed& area, Column* bounds) {
    const Collider2D& collider = *area.collider;
    const GameObject& object = *area.object;
    // The layer is the object's to change at any time; its column follows after all are placed.
    // It is read last on every path, so that nothing of it is kept across the rare calls below.
    const auto relayered = [&] { return static_cast<uint32_t>(object.layer) ^ area.layer; };
    if (!collider.enabled) [[unlikely]] {
        bounds[area.column].Empty();
        // The column no longer holds the bounds: they are made again when the area is enabled.
        area.isPlaced = false;
        return relayered();
    }
    // Boxes are most areas: theirs is the way without a jump.
    uint64_t sizeBits;
    if (collider.shape == Collider2D::Shape::Box) [[likely]]
        sizeBits = BitCast<uint64_t>(static_cast<const BoxCollider2D&>(collider).size);
    else
        sizeBits = BitCast<uint32_t>(static_cast<const CircleCollider2D&>(collider).radius);
    const uint64_t offsetBits = BitCast<uint64_t>(collider.offset);
    const Transform& transform = object.transform;
    const uint32_t stamp = transform.WorldStamp();
    const bool isSameSize = area.isPlaced && sizeBits == area.sizeBits;
    // Most areas move every frame: for them the stamp alone decides.
    if (stamp == area.worldStamp && isSameSize && offsetBits == area.offsetBits) return relayered();
    // Reading the world values refreshes them; it does not change the stamp.
    const Vector3 scale = transform.LossyScale();
    // Value by value, not as one block of memory: a block read of values just stored one at a
    // time waits for the stores to land, which cost more than all the rest of placing an area.
    if (!isSameSize || BitCast<uint32_t>(scale.x) != area.scale[0] || BitCast<uint32_t>(scale.y) != area.scale[1])
        [[unlikely]] {
        area.sizeBits = sizeBits;
        Remeasure(area);
        // An area not yet placed has no size to keep, so it always comes this way.
        area.isPlaced = true;
    }
    area.isExact = false;
    area.worldStamp = stamp;
    area.offsetBits = offsetBits;
    // Without an offset (either zero counts) the centre is the cached world position: the same
    // point as the walk. The shape's centre is written with its exact bounds, for the few areas
    // whose loose ones meet.
    constexpr uint64_t NOT_SIGNS = 0x7fffffff7fffffffu;
    Vector3 centre;
    if ((offsetBits & NOT_SIGNS) == 0) [[likely]]
        centre = transform.Position();
    else
        centre = transform.TransformPoint(Vector3(collider.offset, 0));
    // The high sides negated: -x - loose is -(x + loose) to the bit but for a zero's sign, which no
    // compare sees.
    constexpr LaneMask HIGH_SIGNS = {0, 0, INT32_MIN, INT32_MIN};
    const Lanes centres = BitCast<Lanes>(BitsOf(Twice(&centre)) ^ HIGH_SIGNS);
    const Lanes column = centres - Twice(&area.loose);
    std::memcpy(&bounds[area.column], &column, sizeof column);
    return relayered();
}

void Physics2D::Relayer() {
    for (uint32_t slot = 0; slot < listed.size(); ++slot) {
        Listed& area = listed[slot];
        const int layer = area.object->layer;
        if (layer == area.layer) continue;
        const Column kept = columns.bounds[area.column];
        Ungroup(area.layer, area.column);
        area.layer = static_cast<uint8_t>(layer);
        area.column = Group(layer, slot);
        columns.bounds[area.column] = kept;
    }
}

// Here, with the one pass that reads them, so that they are inlined into it.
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

const Physics2D::Shape& Physics2D::Exact(Listed& area) {
    Shape& shape = area.shape;
    if (area.isExact) return shape;
    const Transform& transform = area.object->transform;
    // The same point placing found: nothing has moved since.
    shape.centre = CentreOf(*area.collider, transform);
    if (!shape.isCircle) {
        const Quaternion rotation = transform.Rotation();
        const Turn turn(rotation);
        // An area that only moved (a bullet rising) keeps its axes and extent.
        if (!area.isOriented || !turn.IsSame(area.turn)) {
            Orient(rotation, shape);
            area.turn = turn;
            area.isOriented = true;
        }
    }
    Bound(shape.centre, shape.extent, shape.low, shape.high);
    area.isExact = true;
    return shape;
}

void Physics2D::Meet(Listed& areaA, Listed& areaB) {
    if (areaA.object == areaB.object) return;
    // The loose bounds hold the exact ones, so the pairs whose exact bounds meet are all here.
    const Shape& shapeA = Exact(areaA);
    const Shape& shapeB = Exact(areaB);
    if (!BoundsMeet(shapeA, shapeB) || !Overlap(shapeA, shapeB)) return;
    Collider2D* first = areaA.collider;
    Collider2D* second = areaB.collider;
    if (std::tuple(second->HandleIndex(), second->HandleGeneration()) <
        std::tuple(first->HandleIndex(), first->HandleGeneration()))
        std::swap(first, second);
    current.push_back({first->HandleIndex(), first->HandleGeneration(), first->activation, second->HandleIndex(),
                       second->HandleGeneration(), second->activation, first, second});
}

namespace {
// Column i from first, its four numbers in four lanes.
Lanes LoadColumn(const void* first, std::size_t i = 0) {
    Lanes lanes;
    std::memcpy(&lanes, static_cast<const unsigned char*>(first) + i * sizeof lanes, sizeof lanes);
    return lanes;
}

// What a column's bounds meet, in the same four lanes: its high x and y, then its low x and y
// negated. A column meets another where each of its lanes is below the other's partner: its lows
// below the other's highs, and its negated highs below the other's negated lows.
Lanes Partner(Lanes column) {
    return -__builtin_shufflevector(column, column, 2, 3, 0, 1);
}

// Bit i: column first + i meets the partner, all four lanes of it (engine/base/Lanes.h).
uint32_t MeetingColumns(const void* first, Lanes partner) {
    const LaneMask column0 = LoadColumn(first, 0) < partner, column1 = LoadColumn(first, 1) < partner;
    const LaneMask column2 = LoadColumn(first, 2) < partner, column3 = LoadColumn(first, 3) < partner;
#if defined(__SSE2__)
    // Each column's four answers narrowed to four bytes of one lane, which is all ones only where
    // all four are.
    const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(BitCast<__m128i>(column0), BitCast<__m128i>(column1)),
                                          _mm_packs_epi32(BitCast<__m128i>(column2), BitCast<__m128i>(column3)));
    return LaneBits(BitCast<LaneMask>(_mm_cmpeq_epi32(bytes, _mm_set1_epi32(-1))));
#else
    constexpr uint32_t ALL = 0xf;
    return static_cast<uint32_t>(LaneBits(column0) == ALL) | static_cast<uint32_t>(LaneBits(column1) == ALL) << 1 |
           static_cast<uint32_t>(LaneBits(column2) == ALL) << 2 | static_cast<uint32_t>(LaneBits(column3) == ALL) << 3;
#endif
}

// Bits 0 to count - 1, for the part of a group in its last four columns.
uint32_t FirstLanes(uint32_t count) {
    return count >= 32 ? ~0u : (1u << count) - 1;
}
} // namespace

[[gnu::always_inline]] inline void Physics2D::MeetColumns(uint32_t a, uint32_t begin, uint32_t end) {
    // Meet reads and writes neither the columns nor their address, so it stays in a register.
    const Column* const bounds = columns.bounds.data();
    const Lanes partner = Partner(LoadColumn(&bounds[a]));
    // The empty columns after the last group keep every read of four within the columns; lanes
    // past the end are masked off. Stepped by address, so the loop keeps no index beside it.
    const Column* const last = bounds + end;
    for (const Column* four = bounds + begin; four < last; four += LANES) {
        uint32_t lanes = MeetingColumns(four, partner);
        // Almost always none of the four: one branch for them.
        if (lanes == 0) continue;
        const auto b = static_cast<uint32_t>(four - bounds);
        for (lanes &= FirstLanes(end - b); lanes != 0; lanes &= lanes - 1)
            Meet(listed[columns.slot[a]], listed[columns.slot[b + static_cast<uint32_t>(std::countr_zero(lanes))]]);
    }
}

void Physics2D::MeetGroups(uint32_t beginA, uint32_t endA, uint32_t beginB, uint32_t endB) {
    const bool isOneGroup = beginA == beginB;
    const std::size_t countA = endA - beginA, countB = endB - beginB;
    const std::size_t tests = isOneGroup ? countA * (countA - 1) / 2 : countA * countB;
    if (tests == 0) return;
    if (tests > SWEEP_ABOVE) {
        SweepGroups(beginA, endA, beginB, endB);
        return;
    }
    if (isOneGroup) {
        for (uint32_t a = beginA; a + 1 < endA; ++a)
            MeetColumns(a, a + 1, endA);
        return;
    }
    if (countA > countB) {
        std::swap(beginA, beginB);
        std::swap(endA, endB);
    }
    // A group of one is its own overall bounds.
    if (endA - beginA == 1) {
        MeetColumns(beginA, beginB, endB);
        return;
    }
    // Only the larger group's areas within the bounds of the whole smaller group can meet any of
    // it: those few are tested against each of the smaller group's areas. The least of each lane
    // is the least low and the greatest high; a lane that is not a number is passed over, as the
    // area with it meets nothing.
    const Column* const bounds = columns.bounds.data();
    // From an empty column's +inf, so that even the first area's lanes are passed over if not numbers.
    Lanes all = Broadcast(std::numeric_limits<float>::infinity());
    for (uint32_t a = beginA; a < endA; ++a) {
        const Lanes each = LoadColumn(&bounds[a]);
        all = each < all ? each : all;
    }
    const Lanes partner = Partner(all);
    const Column* const last = bounds + endB;
    for (const Column* four = bounds + beginB; four < last; four += LANES) {
        uint32_t lanes = MeetingColumns(four, partner);
        if (lanes == 0) continue;
        const auto b = static_cast<uint32_t>(four - bounds);
        for (lanes &= FirstLanes(endB - b); lanes != 0; lanes &= lanes - 1)
            MeetColumns(b + static_cast<uint32_t>(std::countr_zero(lanes)), beginA, endA);
    }
}

void Physics2D::SweepGroups(uint32_t beginA, uint32_t endA, uint32_t beginB, uint32_t endB) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    float low[2] = {INF, INF}, high[2] = {-INF, -INF};
    sweeping.clear();
    const std::vector<Column>& bounds = columns.bounds;
    const auto gather = [&](uint32_t begin, uint32_t end, bool isSecond) {
        for (uint32_t column = begin; column < end; ++column) {
            const Column& each = bounds[column];
            // An empty column meets nothing.
            if (!(each.low[0] <= each.High(0))) continue;
            sweeping.push_back({0, 0, column, isSecond});
            low[0] = std::min(low[0], each.low[0]);
            high[0] = std::max(high[0], each.low[0]);
            low[1] = std::min(low[1], each.low[1]);
            high[1] = std::max(high[1], each.low[1]);
        }
    };
    gather(beginA, endA, false);
    const bool isOneGroup = beginA == beginB;
    if (!isOneGroup) gather(beginB, endB, true);
    // Along the axis on which the areas spread wider, so that a column of bullets does not make
    // every bullet a candidate for every other.
    const int along = high[1] - low[1] > high[0] - low[0] ? 1 : 0;
    const int across = 1 - along;
    for (SweepEntry& entry : sweeping) {
        entry.low = bounds[entry.column].low[along];
        entry.high = bounds[entry.column].High(along);
    }
    std::sort(sweeping.begin(), sweeping.end(), [](const SweepEntry& l, const SweepEntry& r) { return l.low < r.low; });
    for (std::size_t i = 0; i < sweeping.size(); ++i) {
        const SweepEntry& a = sweeping[i];
        for (std::size_t j = i + 1; j < sweeping.size() && sweeping[j].low < a.high; ++j) {
            const SweepEntry& b = sweeping[j];
            if (!isOneGroup && a.isSecond == b.isSecond) continue;
            const Column& boundsA = bounds[a.column];
            const Column& boundsB = bounds[b.column];
            if (boundsB.low[across] < boundsA.High(across) && boundsA.low[across] < boundsB.High(across))
                Meet(listed[columns.slot[a.column]], listed[columns.slot[b.column]]);
        }
    }
}

void Physics2D::PlanRuns() {
    runs.clear();
    // Each pair of layers that meet, once: a layer's partners are the layers from it upwards. The
    // groups sit in layer order, so partners with no other occupied layer between them are one
    // range of columns, tested at once.
    for (uint32_t pending = occupied; pending != 0; pending &= pending - 1) {
        const int layer = std::countr_zero(pending);
        const uint32_t layerBit = 1u << layer;
        uint32_t partners = meets[static_cast<std::size_t>(layer)] & occupied & ~(layerBit - 1);
        const auto add = [&](int first, int last) {
            runs.push_back({static_cast<uint8_t>(layer), static_cast<uint8_t>(first), static_cast<uint8_t>(last)});
        };
        if (partners & layerBit) {
            add(layer, layer);
            partners &= ~layerBit;
        }
        while (partners != 0) {
            const int first = std::countr_zero(partners);
            // The occupied layers from the first partner up to the first that is not one.
            const uint32_t from = occupied & ~((1u << first) - 1);
            const uint32_t others = from & ~partners;
            const uint32_t run = others == 0 ? partners : partners & ((others & (0u - others)) - 1);
            add(first, 31 - std::countl_zero(run));
            partners &= ~run;
        }
    }
    plannedOccupied = occupied;
}

void Physics2D::FindPairs() {
    // In slot order, so that the areas are read in sequence. Placing moves no column, so the
    // columns' storage is looked up once.
    Column* const bounds = columns.bounds.data();
    uint32_t isRelayered = 0;
    for (Listed& area : listed)
        isRelayered |= Place(area, bounds);
    if (isRelayered) Relayer();
    current.clear();
    if (occupied != plannedOccupied) PlanRuns();
    for (const LayerRun& run : runs) {
        const uint32_t begin = groupStart[run.layer], end = groupStart[run.layer + 1u];
        if (run.first != run.layer)
            MeetGroups(begin, end, groupStart[run.first], groupStart[run.last + 1u]);
        // A group of one has no pair within it.
        else if (end - begin > 1)
            MeetGroups(begin, end, begin, end);
    }
    // Every collider here exists now, so a handle's index alone tells it apart: the pair of
    // indices orders the pairs as the whole of Pair does.
    std::sort(current.begin(), current.end(),
              [](const Pair& l, const Pair& r) { return l.a != r.a ? l.a < r.a : l.b < r.b; });
}
