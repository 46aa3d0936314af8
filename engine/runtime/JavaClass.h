#pragma once
// The game's handle on the phone's own classes: static calls by class and method name, through the
// bridge the shell put into the running engine's outside services.

#include <initializer_list>
#include <string>
#include <string_view>

class NativeBridge;

// A handle on one native class, released when it goes out of scope. Without a bridge every call is
// logged and answers false.
class JavaClass {
public:
    explicit JavaClass(std::string_view className);
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    // A void static method.
    void CallStatic(std::string_view method, std::initializer_list<std::string_view> args);
    // A boolean static method.
    bool CallStaticBool(std::string_view method, std::initializer_list<std::string_view> args);

private:
    std::string name;
    NativeBridge* bridge;
};
