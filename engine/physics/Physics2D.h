#pragma once
// 2D trigger areas and their first contacts. When two active areas begin to overlap, the
// behaviours on both objects get one OnTriggerEnter2D with the other object; the pair reports
// again only after it has separated or one side was deactivated. Areas turn and scale with their
// object. Only areas whose object is active take part: they join a list as their object turns on
// and leave it as it turns off, so pooled objects cost nothing. Each listed area keeps its shape
// while its transform's world values and its own size stay the same, and a turned box's axes are
// built only when its bounds come near another area's. The bounds are kept in columns grouped by
// layer, so only groups whose layers meet are compared, four areas at a time, and a shape is
// looked at only for pairs whose bounds meet. Pairs are kept as a sorted array, so a warm game
// allocates nothing here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/core/Component.h"

class Physics2D;

class Collider2D : public Component {
public:
    // Active in the hierarchy and enabled.
    bool IsLive() const;

protected:
    friend class Physics2D;
    enum class Shape : uint8_t { Box, Circle };
    void OnAttach(World& world) override;
    void OnDetach(World& world) override;
    void OnHierarchyActivated() override;
    void OnHierarchyDeactivated() override;
    explicit Collider2D(Shape outline) : shape(outline) {}
    // Bumped on every deactivation, so a pair whose side went off and on within one frame is new.
    uint32_t activation = 0;

private:
    static constexpr uint32_t NOT_LISTED = ~0u;
    // The contact pass this area belongs to, and its place in that pass's list of active areas.
    Physics2D* physics = nullptr;
    uint32_t listedAt = NOT_LISTED;

public:
    // The contact pass reads these, the shape and the box's size or circle's radius after them,
    // for every active area every frame: they start a line of their own.
    alignas(64) Vector2 offset{0, 0};
    bool enabled = true;

protected:
    Shape shape;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Shape::Box) {}
    explicit BoxCollider2D(Vector2 boxSize) : Collider2D(Shape::Box), size(boxSize) {}
    Vector2 size{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}
    explicit CircleCollider2D(float circleRadius) : Collider2D(Shape::Circle), radius(circleRadius) {}
    float radius = 0.5f;
};

// A body moved by requests that take effect at the next fixed step.
class Rigidbody : public Component {
public:
    bool isKinematic = true;
    void MovePosition(const Vector3& position) {
        pendingPosition = position;
        hasPendingMove = true;
    }

protected:
    void OnAttach(World& world) override;
    void OnDetach(World& world) override;

private:
    friend class Physics2D;
    Vector3 pendingPosition{0, 0, 0};
    bool hasPendingMove = false;
};

class Physics2D {
public:
    static constexpr int LAYER_COUNT = 32;

    // Room for a busy field up front, so play does not grow the lists.
    Physics2D();

    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool IsIgnored(int a, int b) const { return !(meets[static_cast<std::size_t>(a)] >> b & 1u); }

    // An area joins when attached; it is swept while its object is active and it is enabled.
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    // Areas whose object is active, enabled or not.
    std::size_t ListedCount() const { return listed.size(); }
    void Add(Rigidbody* body) { bodies.push_back(body); }
    void Remove(Rigidbody* body);
    // Applies the moves that bodies requested since the last fixed step.
    void ApplyPendingMoves();
    // Finds the pairs that began to overlap and reports them.
    void ReportContacts();
    // Whether two areas overlap now.
    static bool Overlap(const Collider2D& a, const Collider2D& b);

private:
    friend class Collider2D;
    struct Shape {
        Vector2 centre;
        Vector2 halfSize;
        Vector2 axisX, axisY;
        // Half the world-aligned bounds' size.
        Vector2 extent;
        float radius;
        bool isCircle;
        // The world-aligned bounds: low and high x, then y.
        float low[2], high[2];
    };
    // A world rotation (x, y, z, w) by its bits: equal bits build equal axes.
    struct Turn {
        Turn() = default;
        explicit Turn(const Quaternion& rotation);
        bool IsSame(const Turn& other) const;
        std::array<uint32_t, 4> values{};
    };
    // An area whose object is active. Placing one that only moved, as most do every frame, reads
    // and writes its first line alone; the axes and exact shape after it are read only for the
    // few pairs whose loose bounds meet.
    struct alignas(64) Listed {
        Collider2D* collider = nullptr;
        // Its transform is part of it (an object keeps its transform).
        const GameObject* object = nullptr;
        uint32_t worldStamp = 0;
        // Its column of bounds, in the group of the layer below.
        uint32_t column = 0;
        // The offset and size it was placed with, by their bits, so that each is one compare: the
        // box's size, or the circle's radius alone.
        uint64_t offsetBits = 0;
        uint64_t sizeBits = 0;
        // Half the size of bounds that hold the shape however it turns.
        Vector2 loose{0, 0};
        // The world scale's x and y it was measured with, by their bits: the outline is flat, so
        // its z plays no part.
        std::array<uint32_t, 2> scale{};
        // A layer's number is below LAYER_COUNT.
        uint8_t layer = 0;
        // The size, loose extent and the bounds in its column are current.
        bool isPlaced = false;
        // The centre, axes, extent and exact bounds are current too.
        bool isExact = false;
        // The axes and extent were built from turn and the current size.
        bool isOriented = false;
        Turn turn;
        Shape shape{};
    };
    static_assert(offsetof(Listed, turn) <= alignof(Listed), "what placing reads of an area fits one line");
    // The bounds of one area, in a column of the table below: low x and y, then high x and y
    // negated, so that one less-than of four lanes tests all four sides of a pair (Physics2DPairs.cpp).
    // Bounds that hold the shape however it turns; an empty column (all +inf) meets nothing.
    struct alignas(16) Column {
        float low[2];
        float negatedHigh[2];
        float High(int axis) const { return -negatedHigh[axis]; }
        void Empty();
    };
    static_assert(sizeof(Column) == 4 * sizeof(float), "a column is read as four lanes");
    // The bounds of every listed area, the areas of one layer side by side, and each area's slot in
    // the list. A disabled area's column is empty. Empty columns after the last let the pair test
    // read four at a time past the end of any group.
    struct Columns {
        std::vector<Column> bounds;
        std::vector<uint32_t> slot;
        void Reserve(std::size_t count);
        // One more empty column at the end, or one fewer.
        void Add();
        void Drop();
    };
    static constexpr std::size_t LANES = 4;
    // Past this many bounds tests between two groups a sweep costs less than testing every pair.
    static constexpr std::size_t SWEEP_ABOVE = 4096;
    // An area's bounds and which of the two groups of a sweep it is in.
    struct SweepEntry {
        float low, high;
        uint32_t column;
        bool isSecond;
    };
    // Both sides by handle (the lower first), with the activation each had when the pair met.
    // The pointers are read only after the handle says the collider still exists.
    struct Pair {
        uint32_t a, aGeneration, aActivation, b, bGeneration, bActivation;
        Collider2D *colliderA, *colliderB;
        bool operator<(const Pair& other) const;
    };
    // Filled in place, all of it.
    static void ShapeOf(Collider2D& collider, Shape& shape);
    // The outline's size in the world; a circle's extent and axes too.
    static void Measure(const Collider2D& collider, const Vector3& scale, Shape& shape);
    // A box's axes and extent, from its object's world rotation and its half size.
    static void Orient(const Quaternion& rotation, Shape& shape);
    static Vector2 CentreOf(const Collider2D& collider, const Transform& transform);
    static void Bound(const Vector2& centre, const Vector2& extent, float low[2], float high[2]);
    static bool BoundsMeet(const Shape& a, const Shape& b);
    static bool Overlap(const Shape& a, const Shape& b);
    // The collider of one side while it exists and is live, else nullptr.
    static Collider2D* LiveSide(Collider2D* collider, uint32_t index, uint32_t generation);
    // Fills current with the overlapping pairs, sorted.
    void FindPairs();
    // Brings an enabled area's centre, size and bounds up to date (kept while nothing they are
    // built from changed); a disabled one's bounds are emptied. Returns other than 0 if the area's
    // object changed layer.
    uint32_t Place(Listed& area, Column* bounds);
    // The size and loose extent of an area whose size or scale changed: kept out of the loop that
    // places the areas, which runs it rarely.
    static void Remeasure(Listed& area);
    // Moves the columns of areas whose object changed layer to their new layer's group.
    void Relayer();
    // The runs for the occupied layers and which layers meet.
    void PlanRuns();
    // The area's whole shape, its axes built when first needed since it was placed.
    static const Shape& Exact(Listed& area);
    // Loose bounds are this much wider than the widest a turned box can be, rounding included.
    static constexpr float LOOSE_MARGIN = 1.001f;
    void List(Collider2D& collider);
    void Unlist(Collider2D& collider);
    // A new empty column for the slot's area at the end of the layer's group; the later groups
    // move up by one column. Returns the column.
    uint32_t Group(int layer, uint32_t slot);
    // Takes the column out of the layer's group; the later groups move down by one.
    void Ungroup(int layer, uint32_t column);
    // Copies a column, and tells its area where it went.
    void MoveColumn(uint32_t from, uint32_t to);
    // Tests the areas in two ranges of columns against each other, or of one range among
    // themselves (the same range twice).
    void MeetGroups(uint32_t beginA, uint32_t endA, uint32_t beginB, uint32_t endB);
    // Tests the area in column a against the columns from begin to end.
    void MeetColumns(uint32_t a, uint32_t begin, uint32_t end);
    // The same for two large groups: a sweep along the axis on which they spread wider.
    void SweepGroups(uint32_t beginA, uint32_t endA, uint32_t beginB, uint32_t endB);
    // Adds the pair to current if the two shapes overlap.
    void Meet(Listed& areaA, Listed& areaB);

    std::vector<Rigidbody*> bodies;
    std::vector<Listed> listed;
    // Grouped by layer, in layer order.
    Columns columns;
    // The first column of each layer's group, and one past the last group.
    std::array<uint32_t, LAYER_COUNT + 1> groupStart{};
    // Bit l: layer l has listed areas.
    uint32_t occupied = 0;
    // The groups to compare: the layer's own with itself where first is the layer, else with the
    // groups of the layers from first to last. Worked out only when a layer gains its first area or
    // loses its last, or two layers start or stop meeting.
    struct LayerRun {
        uint8_t layer, first, last;
    };
    // A layer has its own group and at most one run for every two layers above it.
    static constexpr std::size_t MOST_RUNS = LAYER_COUNT * (1 + LAYER_COUNT / 2);
    std::vector<LayerRun> runs;
    // The occupied layers the runs are for.
    uint32_t plannedOccupied = 0;
    std::vector<SweepEntry> sweeping;
    std::vector<Pair> current, previous, entered;
    // Bit b of meets[a]: areas on layers a and b can meet.
    std::array<uint32_t, LAYER_COUNT> meets;
};
