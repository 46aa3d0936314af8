#pragma once
// Static calls into the phone's own classes (Java on Android), by class name and method name with text
// arguments. The game's plug-in answers calls that take time later, through the message dispatch. On the
// desktop a stand-in in platform/ plays the plug-in's part.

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
