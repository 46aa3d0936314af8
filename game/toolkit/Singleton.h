#pragma once
// The registered instance of a behaviour type: found in the scene on first use, or again once the
// registered one is gone; a scene without one is logged and gets none.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/Debug.h"
#include "engine/base/ProcessWide.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

template <typename T> class Singleton {
public:
    static T* Instance() {
        if (T* live = instance.Get()) return live;
        if (World::HasCurrent()) {
            for (const auto& object : World::Current().Objects()) {
                if (T* found = object->GetComponent<T>()) {
                    instance = found;
                    return found;
                }
            }
        }
        Debug::Log("An instance of " + TypeName() + " is needed in the scene, but there is none.");
        return nullptr;
    }
    // Forgets the registered one (a fresh process).
    static void Reset() { instance = nullptr; }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }
    static inline ProcessWide<Ref<T>> instance;
};
