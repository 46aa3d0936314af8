// `cmake --install` lays out what a desktop needs: the program, its menu entry, the icons drawn by
// the program in every hicolor size, the AppStream metainfo and the man page; and the installed
// program runs from there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Picture.h"
#include "platform/Png.h"
#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

TEST(InstallTest, TheInstallTreeHasTheProgramItsMenuEntryIconsMetainfoAndManPage) {
    TempDir prefix;
    const ProcessResult install =
        RunProgram({SKELMO_CMAKE, "--install", SKELMO_BUILD_DIR, "--prefix", prefix.Path().string()});
    ASSERT_EQ(install.exitCode, 0) << install.err;
    const std::filesystem::path& root = prefix.Path();
    for (const char* file : {"bin/skelmo", "share/applications/com.tavirune.skelmo.desktop",
                             "share/metainfo/com.tavirune.skelmo.metainfo.xml", "share/man/man6/skelmo.6"})
        EXPECT_TRUE(std::filesystem::is_regular_file(root / file)) << file;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        Picture icon;
        ASSERT_TRUE(
            Png::ReadFile(root / "share/icons/hicolor" / (side + "x" + side) / "apps/com.tavirune.skelmo.png", icon))
            << size;
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
        EXPECT_EQ(icon.At(0, 0)[3], 0) << "the corners are clear around the rounded plate";
        EXPECT_EQ(icon.At(size / 2, size / 2)[3], 255);
    }
    const ProcessResult run = RunProgram(
        {(root / "bin/skelmo").string(), "--headless", "--frames", "5", "--data-dir", (root / "data").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}
