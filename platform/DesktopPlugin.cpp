/*
 * Answers plugin calls on the desktop: permission questions from a configured option, and shares
 * by saving the picture as a PNG file. CallStatic routes by class and method name; a permission
 * request is answered by a message through the dispatcher, not by the return value. ShareImage
 * checks the picture completely before it touches the disk, asks FreeName for a name, and records
 * the share only once the file has been written and closed.
 */
#include "platform/DesktopPlugin.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/base/Base64.h"
#include "engine/base/Debug.h"
#include "engine/core/MessageDispatch.h"
#include "engine/render/RgbPicture.h"
#include "platform/Png.h"

namespace {
constexpr int MAX_SUFFIX = 1000;
constexpr std::array<uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A missing argument reads as an empty string, so a short call still runs; shareImage without its
// third argument ends up refused for having no picture.
std::string Argument(std::span<const std::string_view> args, std::size_t index) {
    return index < args.size() ? std::string(args[index]) : std::string();
}
} // namespace

DesktopPlugin::DesktopPlugin(Options value, MessageDispatch& messages) : options(std::move(value)), dispatch(messages) {
    // FreeName calls the clock without checking it, so one must be in place from here on; a
    // supplied clock makes the file names predictable.
    if (!options.now) options.now = [] { return std::chrono::system_clock::now(); };
}

// Only hasPermission and isPermissionDeniedForever return a real answer. False from
// requestPermission or shareImage says nothing about the outcome, and an unknown class or method
// is logged and gives false as well.
bool DesktopPlugin::CallStatic(std::string_view className, std::string_view method,
                               std::span<const std::string_view> args) {
    if (className == PERMISSION_CLASS) {
        const std::string permission = Argument(args, 0);
        if (method == "hasPermission") return options.permission == Permission::Granted;
        if (method == "isPermissionDeniedForever") return options.permission == Permission::DeniedForever;
        if (method == "requestPermission") {
            // Counted on each request, whatever the answer, and before the message goes out.
            permissionRequests++;
            const char* answer = options.permission == Permission::Granted      ? "_OnPermissionGranted"
                                 : options.permission == Permission::DeniedOnce ? "_OnPermissionDeniedOnce"
                                                                                : "_OnPermissionDeniedForever";
            Debug::Log("Plugin: permission " + permission + " asked; answering " + answer);
            // The permission name travels as the message's argument, so the receiver can tell
            // which request is being answered.
            dispatch.Send(RECEIVER, answer, permission);
            return false;
        }
    } else if (className == SHARE_CLASS && method == "shareImage") {
        ShareImage(Argument(args, 0), Argument(args, 1), Argument(args, 2));
        return false;
    }
    Debug::Log("Plugin: no method " + std::string(className) + "." + std::string(method));
    return false;
}

std::filesystem::path DesktopPlugin::FreeName() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(options.now());
    std::tm local{};
    localtime_r(&seconds, &local);
    // The name takes 22 characters with a four-digit year, which leaves room for the terminator.
    char stem[32];
    std::strftime(stem, sizeof stem, "skelmo-%Y%m%d-%H%M%S", &local);
    std::error_code ignored;
    // The first picture of a second gets the plain name, the next "-2", then "-3", up to "-1000";
    // after that the result is an empty path, which ShareImage treats as a failure.
    for (int suffix = 1; suffix <= MAX_SUFFIX; ++suffix) {
        std::string name = stem;
        if (suffix > 1) name += "-" + std::to_string(suffix);
        std::filesystem::path candidate = options.sharesDir / (name + ".png");
        // If the check itself fails, exists returns false and the name is handed out; opening the
        // file then decides.
        if (!std::filesystem::exists(candidate, ignored)) return candidate;
    }
    return {};
}

std::filesystem::path DesktopPlugin::ShareImage(std::string_view title, std::string_view message,
                                                std::string_view base64) {
    std::vector<uint8_t> bytes;
    if (!Base64::Decode(base64, bytes) || bytes.empty()) {
        Debug::Log("Plugin: share refused: the picture is not valid Base64");
        return {};
    }
    // The signature first, so other data gets one line of its own; a damaged PNG is caught by decoding it.
    RgbPicture check;
    // The size test must come first, because equal reads eight bytes from the picture without
    // knowing where it ends.
    const bool isPng =
        bytes.size() >= PNG_SIGNATURE.size() && std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin());
    // The decoded picture serves only as proof; the bytes written below are the ones received, not
    // a new encoding.
    if (!isPng || !Png::Decode(bytes, check)) {
        Debug::Log("Plugin: share refused: the picture is not a PNG");
        return {};
    }
    std::error_code error;
    // An empty folder setting is made an error, since joining it with a name would put the file in
    // the working directory.
    if (options.sharesDir.empty())
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    else
        std::filesystem::create_directories(options.sharesDir, error);
    std::filesystem::path file = error ? std::filesystem::path() : FreeName();
    // "x": the file is created, never replaced, even if another process took the name a moment ago.
    std::unique_ptr<FILE, int (*)(FILE*)> out(file.empty() ? nullptr : std::fopen(file.c_str(), "wbx"), std::fclose);
    const bool isCreated = out != nullptr;
    bool isWritten = isCreated && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
    // Buffered data may fail to reach the disk only at closing, so the result of fclose counts
    // too. It stands left of the && so that the file is closed even after a short write, and
    // release keeps the smart pointer from closing it a second time.
    if (isCreated) isWritten = std::fclose(out.release()) == 0 && isWritten;
    if (!isWritten) {
        // Only a file this call created is taken back; a half-written one is worse than none.
        if (isCreated) std::filesystem::remove(file, error);
        Debug::Log("Plugin: share failed: cannot write a picture in " + options.sharesDir.string());
        return {};
    }
    // A refused or failed share never gets here, so it leaves the list and the clipboard alone.
    // The message goes only to the clipboard and the title only to the log; neither is stored in
    // the picture.
    shares.push_back(file);
    if (options.setClipboard) options.setClipboard(std::string(message));
    Debug::Log("Plugin: shared \"" + std::string(title) + "\" as " + file.string());
    return file;
}
