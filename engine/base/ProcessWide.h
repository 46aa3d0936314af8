#pragma once
// State that lives for the whole process (class-wide Instance handles, run flags, caches) and still
// starts over for a fresh process. A ProcessWide<T> registers itself where it is declared and
// remembers the value it was declared with; ResetProcessWide() puts every holder back to that value,
// so a new piece of process-wide state needs no reset written anywhere else.
//
// A holder of a class (Ref<T>, a map, a notification) is that class, so its members are used as
// they are; a holder of a number or flag converts to it and takes assignment and arithmetic.

#include <cstddef>
#include <type_traits>
#include <utility>

class ProcessWideEntry {
public:
    ProcessWideEntry(const ProcessWideEntry&) = delete;
    ProcessWideEntry& operator=(const ProcessWideEntry&) = delete;

    // Puts the held value back to the one it was declared with.
    virtual void Restore() = 0;

protected:
    ProcessWideEntry();
    virtual ~ProcessWideEntry();
};

// Puts every ProcessWide holder of the process back to its declared value.
void ResetProcessWide();
// How many holders are registered (for checks that each registers once).
std::size_t ProcessWideCount();

template <typename T, bool IsClass = std::is_class_v<T>> class ProcessWide;

template <typename T> class ProcessWide<T, true> : public T, private ProcessWideEntry {
public:
    // Explicit, so that an assignment such as `Instance = this` converts to T, never to a holder.
    ProcessWide() : initial(static_cast<const T&>(*this)) {}
    template <typename... Args>
    explicit ProcessWide(Args&&... args) : T(std::forward<Args>(args)...), initial(static_cast<const T&>(*this)) {}

    using T::operator=;
    // Assigning one holder to another copies the value; each keeps its own registration.
    ProcessWide& operator=(const ProcessWide& other) {
        static_cast<T&>(*this) = static_cast<const T&>(other);
        return *this;
    }

private:
    void Restore() override { static_cast<T&>(*this) = initial; }

    const T initial;
};

template <typename T> class ProcessWide<T, false> : private ProcessWideEntry {
public:
    ProcessWide(T start = T{}) : value(start), initial(start) {}

    operator T&() { return value; }
    operator const T&() const { return value; }
    T& Get() { return value; }
    const T& Get() const { return value; }

    ProcessWide& operator=(const ProcessWide& other) {
        value = other.value;
        return *this;
    }
    ProcessWide& operator=(T next) {
        value = next;
        return *this;
    }
    ProcessWide& operator+=(T step) {
        value += step;
        return *this;
    }
    ProcessWide& operator-=(T step) {
        value -= step;
        return *this;
    }
    T& operator++() { return ++value; }
    T& operator--() { return --value; }
    T operator++(int) { return value++; }
    T operator--(int) { return value--; }

private:
    void Restore() override { value = initial; }

    T value;
    const T initial;
};
