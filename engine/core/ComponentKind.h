#pragma once
// Component kinds by number, so that finding a component of a type is a table read instead of a
// dynamic_cast. Each type attached with AddComponent gets a small kind id. For each type that is
// asked for (GetComponent<Graphic>, ComponentCast<Behaviour>, an interface such as MessageReceiver)
// there is a row with one answer per kind: unknown, "not one", or "one, at this offset". An unknown
// answer is learned with a single cast the first time that kind meets that question and kept for
// the process, so kinds need not declare their bases and a game class deriving from another game
// class is found as either. The answers depend on the types alone, never on a world, so they stay
// valid across engines and need no reset.
//
// Which Behaviour hooks a kind overrides is read off its type at compile time (see Hooks below), so
// the frame loop can skip behaviours that would only run an empty default.

#include <concepts>
#include <cstdint>
#include <type_traits>

class Component;
class Behaviour;
class GameObject;

namespace ComponentKinds {
// Kinds beyond this many fall back to a plain cast for every question (still correct, only slower).
inline constexpr std::uint32_t MAX_KINDS = 256;
inline constexpr std::uint32_t NO_KIND = MAX_KINDS;

std::uint32_t NextKind();

template <typename T> std::uint32_t KindOf() {
    static const std::uint32_t kind = NextKind();
    return kind;
}

// The answers for one asked-for type T: 0 unknown, 1 not a T, else offset * 4 + 2 where offset is the
// distance in bytes from the Component to the T inside an object of that kind.
template <typename T> inline std::int32_t answers[MAX_KINDS] = {};

inline constexpr std::int32_t UNKNOWN = 0;
inline constexpr std::int32_t NOT_A = 1;

template <typename T> T* Adjusted(Component* component, std::int32_t answer) {
    if constexpr (std::is_base_of_v<Component, T>) {
        (void)answer;
        return static_cast<T*>(component);
    } else {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + (answer - 2) / 4);
    }
}

// Asks the type system once and keeps the answer.
template <typename T> [[gnu::noinline]] std::int32_t Learn(Component* component, std::uint32_t kind) {
    T* found = dynamic_cast<T*>(component);
    const std::int32_t answer =
        found ? static_cast<std::int32_t>(reinterpret_cast<char*>(found) - reinterpret_cast<char*>(component)) * 4 + 2
              : NOT_A;
    if (kind < MAX_KINDS) answers<T>[kind] = answer;
    return answer;
}

// The Behaviour hooks a kind overrides, as bits. A hook that T's type names as Behaviour's own is not
// overridden; anything else (an override anywhere between Behaviour and T, or one that cannot be named
// from here because it is not public) counts as overridden.
enum Hook : std::uint32_t {
    HOOK_UPDATE = 1u << 0,
    HOOK_FIXED_UPDATE = 1u << 1,
    HOOK_START = 1u << 2,
    HOOK_APPLICATION_PAUSE = 1u << 3,
    HOOK_TRIGGER_ENTER = 1u << 4,
    HOOK_SCENE_LOADED = 1u << 5,
};

template <typename T> constexpr std::uint32_t HooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        std::uint32_t hooks = 0;
        if (!requires {
                { &T::Update } -> std::same_as<void (Behaviour::*)()>;
            })
            hooks |= HOOK_UPDATE;
        if (!requires {
                { &T::FixedUpdate } -> std::same_as<void (Behaviour::*)()>;
            })
            hooks |= HOOK_FIXED_UPDATE;
        if (!requires {
                { &T::Start } -> std::same_as<void (Behaviour::*)()>;
            })
            hooks |= HOOK_START;
        if (!requires {
                { &T::OnApplicationPause } -> std::same_as<void (Behaviour::*)(bool)>;
            })
            hooks |= HOOK_APPLICATION_PAUSE;
        if (!requires {
                { &T::OnTriggerEnter2D } -> std::same_as<void (Behaviour::*)(GameObject&)>;
            })
            hooks |= HOOK_TRIGGER_ENTER;
        if (!requires {
                { &T::OnSceneLoaded } -> std::same_as<void (Behaviour::*)()>;
            })
            hooks |= HOOK_SCENE_LOADED;
        return hooks;
    }
}
} // namespace ComponentKinds

// Sorts components by kind into a fixed set of roles (the engine types a system reads every frame),
// learned once per kind: Mask gives bit i when the component is a Roles[i]. A system walks an
// object's components once and reads one table entry for each, instead of asking type by type.
template <typename... Roles> class ComponentRoles {
    static_assert(sizeof...(Roles) <= 7, "one bit marks a learned entry");

public:
    static constexpr std::uint8_t KNOWN = 1u << 7;

    static std::uint8_t Mask(Component* component);

private:
    // The first look at a kind, kept out of line so that Mask inlines to a table read.
    [[gnu::noinline]] static std::uint8_t Learn(Component* component, std::uint32_t kind);
    static inline std::uint8_t table[ComponentKinds::MAX_KINDS] = {};
};
