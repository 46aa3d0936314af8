#pragma once
// The subsystems of one world by type: components find the subsystem they register with here, so
// a lower module never needs to know the engine that owns them.

#include <cassert>
#include <cstddef>
#include <vector>

class Systems {
public:
    template <typename T> void Provide(T& system) {
        const std::size_t id = IdOf<T>();
        if (table.size() <= id) table.resize(id + 1, nullptr);
        table[id] = &system;
    }
    template <typename T> T* Find() const {
        const std::size_t id = IdOf<T>();
        return id < table.size() ? static_cast<T*>(table[id]) : nullptr;
    }
    template <typename T> T& Get() const {
        T* found = Find<T>();
        assert(found && "no such subsystem in this world");
        return *found;
    }

private:
    static std::size_t NextId() {
        static std::size_t next = 0;
        return next++;
    }
    template <typename T> static std::size_t IdOf() {
        static const std::size_t id = NextId();
        return id;
    }
    std::vector<void*> table;
};
