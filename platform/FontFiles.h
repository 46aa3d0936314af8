#pragma once
// The font files the text is drawn with: DejaVu Sans and DejaVu Sans Bold, found through fontconfig (in the browser:
// packed with the page) unless a file is given. A missing font is reported as an error message for the shell to show,
// never a crash later on.

#include <filesystem>
#include <string>

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;

    // The DejaVu Sans files fontconfig knows; on failure returns false with a message saying what to install.
    static bool FindDejaVu(FontFiles& out, std::string& error);
    // One file for both weights (bold is then emboldened by the rasterizer); false with a message if it is missing.
    static bool FromFile(const std::filesystem::path& file, FontFiles& out, std::string& error);
};
