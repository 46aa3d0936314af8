#pragma once
// Base of everything in a scene that can be destroyed, and the weak handle that outlives it.
// Each object takes a slot in a process-wide table; destroying it bumps the slot's generation,
// so every Ref to it reads as empty from then on, even after the slot is reused.

#include <cstdint>
#include <type_traits>

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return handleIndex; }
    uint32_t HandleGeneration() const { return handleGeneration; }

    // True while the object at this slot and generation still exists. Inline: every Ref read asks it.
    static bool IsAlive(uint32_t index, uint32_t generation) {
        return index < slotCount && liveGenerations[index] == generation && generation != 0;
    }
    // Number of live objects (tests count leaks with it).
    static int LiveCount();

private:
    // Published by the slot table when it grows: each slot's generation while its object lives, 0 once it
    // is gone (generations start at 1).
    static inline const uint32_t* liveGenerations = nullptr;
    static inline uint32_t slotCount = 0;

    uint32_t handleIndex;
    uint32_t handleGeneration;
};

// A weak handle: reads as empty once its object is destroyed.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    // The object, or nullptr once it is destroyed.
    T* Get() const { return pointer && Object::IsAlive(index, generation) ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset(T* object = nullptr) {
        pointer = object;
        if (object) {
            const Object* base = object;
            index = base->HandleIndex();
            generation = base->HandleGeneration();
        }
    }

private:
    T* pointer = nullptr;
    uint32_t index = 0;
    uint32_t generation = 0;
};
