/*
 * Looks the bridge up once, at construction, and keeps a raw pointer, so a handle made while no
 * world is current never gains one.
 */
#include "engine/runtime/JavaClass.h"

#include "engine/core/World.h"
#include "engine/services/NativeBridge.h"
#include "engine/services/Services.h"

#include "engine/base/Debug.h"

JavaClass::JavaClass(std::string_view className)
    : name(className), bridge(World::HasCurrent() ? World::Current().Get<OutsideServices>().native.get() : nullptr) {
}

void JavaClass::CallStatic(std::string_view method, std::initializer_list<std::string_view> args) {
    // The result is dropped, so a missing bridge shows only in the log.
    CallStaticBool(method, args);
}

bool JavaClass::CallStaticBool(std::string_view method, std::initializer_list<std::string_view> args) {
    if (!bridge) {
        Debug::Log("Native: no bridge for " + name + "." + std::string(method));
        return false;
    }
    return bridge->CallStatic(name, method, std::span<const std::string_view>(args.begin(), args.size()));
}
