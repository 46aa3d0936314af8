#pragma once
// A named recipe that builds an object tree. Cloning runs the recipe, names the clone like the
// template and parents it; the clone's hooks run once the whole tree is built, so a recipe may
// wire fields after adding components. Each template made has an id of its own, which its copies
// share and its clones carry, so that a clone's recipe is known without comparing names.

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/base/Function.h"

class World;
class GameObject;

struct Template {
    std::string name;
    std::function<GameObject&(World&)> build;
    std::uint32_t id = NewId();

    static std::uint32_t NewId() {
        static std::atomic<std::uint32_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }
};
