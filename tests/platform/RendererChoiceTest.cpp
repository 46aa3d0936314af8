// The window's choice of renderer from what the system shows: software only where OpenGL would draw on the CPU, or
// when asked; SDL_RENDER_DRIVER always left to SDL.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/RendererChoice.h"

namespace {
// The facts of a Linux system with one driver name per render node, and an empty name where the
// driver is unknown. By default there is no node, and the environment settings keep their initial
// values.
GraphicsFacts Linux(std::vector<std::string> renderNodes = {}) {
    GraphicsFacts facts;
    facts.isLinux = true;
    facts.renderNodeDrivers = std::move(renderNodes);
    return facts;
}
} // namespace

TEST(RendererChoiceTest, AutoDrawsInSoftwareExactlyWhereThereIsNoGpu) {
    struct Case {
        const char* what;
        GraphicsFacts facts;
        bool isSoftware;
    };
    GraphicsFacts nvidia = Linux();
    nvidia.hasNvidiaDevice = true;
    // A real driver is present in this case, so only the variable can turn the answer to software.
    GraphicsFacts forcedSoftware = Linux({"i915"});
    forcedSoftware.libglAlwaysSoftware = "1";
    // A value of 0 does not force software, but it does not stand for a GPU either: without a
    // render node the answer is still software.
    GraphicsFacts switchedOff = Linux();
    switchedOff.libglAlwaysSoftware = "0";
    // The same render node is used with both Gallium drivers, so the driver's name alone decides
    // between the two cases.
    GraphicsFacts llvmpipe = Linux({"amdgpu"});
    llvmpipe.galliumDriver = "llvmpipe";
    GraphicsFacts hardwareGallium = Linux({"amdgpu"});
    hardwareGallium.galliumDriver = "radeonsi";
    // An unknown driver counts as a GPU, and one real node outweighs a virtual one. Default facts
    // are not Linux, and there the missing nodes say nothing, so software is not chosen.
    const std::vector<Case> cases = {
        {"no render node", Linux(), true},
        {"an Intel render node", Linux({"i915"}), false},
        {"a node whose driver is unknown", Linux({""}), false},
        {"only a virtual node without 3D", Linux({"vgem"}), true},
        {"a virtual node beside a real one", Linux({"vkms", "amdgpu"}), false},
        {"NVIDIA's driver without a render node", nvidia, false},
        {"LIBGL_ALWAYS_SOFTWARE=1 beside a GPU", forcedSoftware, true},
        {"LIBGL_ALWAYS_SOFTWARE=0 without a GPU", switchedOff, true},
        {"GALLIUM_DRIVER=llvmpipe beside a GPU", llvmpipe, true},
        {"GALLIUM_DRIVER of a GPU", hardwareGallium, false},
        {"not Linux", GraphicsFacts{}, false},
    };
    for (const Case& c : cases) {
        const RendererDecision decision = RendererChoice::Decide(RendererRequest::Auto, c.facts);
        EXPECT_EQ(decision.isSoftware, c.isSoftware) << c.what;
        EXPECT_FALSE(decision.isLeftToSdl) << c.what;
        // A reason is expected for both outcomes, not just for software.
        EXPECT_FALSE(decision.reason.empty()) << c.what;
    }
}

TEST(RendererChoiceTest, AnExplicitRequestWinsOverTheFactsAndSdlRenderDriverOverEverything) {
    const GraphicsFacts noGpu = Linux();
    const GraphicsFacts gpu = Linux({"i915"});
    // Each request is paired with facts that would lead Auto to the opposite answer, so the
    // request must be what decides.
    EXPECT_FALSE(RendererChoice::Decide(RendererRequest::Gpu, noGpu).isSoftware);
    EXPECT_TRUE(RendererChoice::Decide(RendererRequest::Software, gpu).isSoftware);
    // Without a GPU, Auto would choose software, and one of the requests below asks for it
    // outright. With the driver variable set, isSoftware must stay false for both.
    GraphicsFacts userPick = noGpu;
    userPick.sdlRenderDriver = "opengles2";
    for (RendererRequest request : {RendererRequest::Auto, RendererRequest::Gpu, RendererRequest::Software}) {
        const RendererDecision decision = RendererChoice::Decide(request, userPick);
        EXPECT_TRUE(decision.isLeftToSdl) << RendererChoice::Name(request);
        EXPECT_FALSE(decision.isSoftware) << RendererChoice::Name(request);
        EXPECT_NE(decision.reason.find("SDL_RENDER_DRIVER=opengles2"), std::string::npos) << decision.reason;
    }
}

// Checks the facts against the machine the test runs on, so it makes sense with or without a GPU.
TEST(RendererChoiceTest, ThisMachinesFactsNameEveryRenderNode) {
    const GraphicsFacts facts = RendererChoice::ReadGraphicsFacts();
    std::size_t nodes = 0;
    // With an error code a missing /dev/dri ends the loop at once with a count of zero, where the
    // throwing form would fail the test.
    std::error_code error;
    for (std::filesystem::directory_iterator node("/dev/dri", error), end; !error && node != end; node.increment(error))
        nodes += node->path().filename().string().rfind("renderD", 0) == 0;
    // Only the number is compared, so a node whose driver could not be found out must still have
    // an entry.
    EXPECT_EQ(facts.renderNodeDrivers.size(), nodes);
#if defined(__linux__)
    EXPECT_TRUE(facts.isLinux);
#endif
}
