/*
 * Gathering facts is kept apart from deciding on them: ReadGraphicsFacts touches the system, while
 * Decide depends only on its arguments. Decide returns at the first rule that applies, so the
 * order of its checks is their priority. Each decision carries its reason as text.
 */
#include "platform/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {
// Kernel drivers that make a render node without any 3D hardware behind it: Mesa draws in software on them.
constexpr std::array<std::string_view, 3> DRIVERS_WITHOUT_3D = {"vgem", "vkms", "simpledrm"};
// Mesa's software rasterizers, as GALLIUM_DRIVER names them.
constexpr std::array<std::string_view, 3> SOFTWARE_GALLIUM = {"llvmpipe", "softpipe", "swr"};

// An empty value, "0" and "false" count as off; the comparison is case-sensitive, so "False"
// counts as on.
bool IsSet(const std::string& flag) {
    return !flag.empty() && flag != "0" && flag != "false";
}

template <std::size_t N> bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An unset variable and an empty one look the same to the caller. A string must not be built from
// the null that getenv returns.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

RendererDecision RendererChoice::Decide(RendererRequest request, const GraphicsFacts& facts) {
    if (!facts.sdlRenderDriver.empty()) return {false, true, "SDL_RENDER_DRIVER=" + facts.sdlRenderDriver};
    switch (request) {
    case RendererRequest::Gpu:
        return {false, false, "asked for the GPU"};
    case RendererRequest::Software:
        return {true, false, "asked for software"};
    case RendererRequest::Auto:
        break;
    }
    if (!facts.isLinux) return {false, false, "GPU expected"};
    // Mesa's overrides come before the hardware checks, because they force software drawing even
    // where a GPU is present.
    if (IsSet(facts.libglAlwaysSoftware)) return {true, false, "LIBGL_ALWAYS_SOFTWARE is set"};
    if (IsOneOf(facts.galliumDriver, SOFTWARE_GALLIUM)) return {true, false, "GALLIUM_DRIVER=" + facts.galliumDriver};
    if (facts.hasNvidiaDevice) return {false, false, "NVIDIA device"};
    // One node with real hardware is enough: "vgem" and "i915" together give the GPU. An unknown
    // driver is an empty name, which is not in the list, so it counts as a GPU too.
    for (const std::string& driver : facts.renderNodeDrivers)
        if (!IsOneOf(driver, DRIVERS_WITHOUT_3D))
            return {false, false, "GPU render node" + (driver.empty() ? "" : " (" + driver + ")")};
    return {true, false, "no GPU render node: OpenGL would draw on the CPU"};
}

GraphicsFacts RendererChoice::ReadGraphicsFacts() {
    GraphicsFacts facts;
    facts.sdlRenderDriver = Environment("SDL_RENDER_DRIVER");
    facts.libglAlwaysSoftware = Environment("LIBGL_ALWAYS_SOFTWARE");
    facts.galliumDriver = Environment("GALLIUM_DRIVER");
#if defined(__linux__)
    facts.isLinux = true;
    namespace fs = std::filesystem;
    std::error_code error;
    facts.hasNvidiaDevice = fs::exists("/dev/nvidiactl", error);
    // The error code keeps a missing folder from throwing; the loop then does not run and the node
    // list stays empty.
    for (fs::directory_iterator node("/dev/dri", error), end; !error && node != end; node.increment(error)) {
        const std::string name = node->path().filename().string();
        // Keeps names that begin with renderD, such as renderD128, and passes over entries such as
        // card0.
        if (name.rfind("renderD", 0) != 0) continue;
        // /sys/class/drm/renderD128/device/driver links to the kernel driver's folder, named after it.
        std::error_code linkError;
        const fs::path driver = fs::read_symlink(fs::path("/sys/class/drm") / name / "device" / "driver", linkError);
        // A node whose link cannot be read is still listed, since its presence alone affects the
        // decision.
        facts.renderNodeDrivers.push_back(linkError ? "" : driver.filename().string());
    }
#endif
    return facts;
}

const char* RendererChoice::Name(RendererRequest request) {
    switch (request) {
    case RendererRequest::Gpu:
        return "gpu";
    case RendererRequest::Software:
        return "software";
    case RendererRequest::Auto:
        break;
    }
    return "auto";
}
