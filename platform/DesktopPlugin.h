#pragma once
// The desktop side of the game's own phone plug-in: the classes "tavirune.nativeactivity.Permission" and
// "tavirune.nativeactivity.NativeShare". Permission checks answer from the command line's choice; a request
// answers a frame later, by name, to the object "NativeActivity", as the phone does. A shared picture is
// decoded, checked to be a PNG and saved under the data folder's shares/ (never over an earlier one), and the
// message goes to the clipboard when there is one. Bad input logs one line and writes nothing.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/NativeBridge.h"

class MessageDispatch;

class DesktopPlugin : public NativeBridge {
public:
    static constexpr const char* PERMISSION_CLASS = "tavirune.nativeactivity.Permission";
    static constexpr const char* SHARE_CLASS = "tavirune.nativeactivity.NativeShare";
    static constexpr const char* RECEIVER = "NativeActivity";
    // The folder of shared pictures inside the data folder.
    static constexpr const char* SHARES_FOLDER = "shares";

    enum class Permission { Granted, DeniedOnce, DeniedForever };

    struct Options {
        Permission permission = Permission::Granted;
        // Where shared pictures are saved; empty: nowhere (a share logs and writes nothing).
        std::filesystem::path sharesDir;
        // Puts text on the clipboard; none in headless runs.
        std::function<void(const std::string&)> setClipboard;
        std::function<std::chrono::system_clock::time_point()> now;
    };

    DesktopPlugin(Options options, MessageDispatch& dispatch);

    bool CallStatic(std::string_view className, std::string_view method,
                    std::span<const std::string_view> args) override;

    // The pictures saved so far, in order.
    const std::vector<std::filesystem::path>& Shares() const { return shares; }
    // How many permission requests were made.
    int PermissionRequests() const { return permissionRequests; }

    // Saves a Base64 PNG as the share sheet would receive it; the saved path, or empty (logged) on failure.
    std::filesystem::path ShareImage(std::string_view title, std::string_view message, std::string_view base64);

private:
    std::filesystem::path FreeName() const;

    Options options;
    MessageDispatch& dispatch;
    std::vector<std::filesystem::path> shares;
    int permissionRequests = 0;
};
