#pragma once
// Static calls into the phone's own classes (Java on Android), by class name and method name with text
// arguments. The game's plug-in answers calls that take time later, through the message dispatch. On the
// desktop a stand-in in platform/ plays the plug-in's part.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    // Calls the static method; a boolean method's result, false for void methods and unknown names.
    virtual bool CallStatic(std::string_view className, std::string_view method,
                            std::span<const std::string_view> args) = 0;
};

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
