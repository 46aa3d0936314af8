// Finding the fonts on the desktop, through fontconfig.

#include "platform/FontFiles.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <system_error>

namespace {
constexpr const char* FAMILY = "DejaVu Sans";

// The file fontconfig picks for the pattern, if that file is DejaVu Sans and exists.
bool Match(const char* pattern, std::filesystem::path& out) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>(pattern)), FcPatternDestroy);
    if (!wanted) return false;
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> found(FcFontMatch(nullptr, wanted.get(), &result),
                                                                  FcPatternDestroy);
    if (!found || result != FcResultMatch) return false;
    // fontconfig always answers with something; a fallback family would change the look, so it counts as missing.
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        return false;
    if (std::string(reinterpret_cast<const char*>(family)) != FAMILY) return false;
    std::error_code ignored;
    out = reinterpret_cast<const char*>(file);
    return std::filesystem::is_regular_file(out, ignored);
}
} // namespace

bool FontFiles::FindDejaVu(FontFiles& out, std::string& error) {
    if (!FcInit()) {
        error = "Font: fontconfig could not start; pass --font PATH to a TrueType file";
        return false;
    }
    const bool isFound = Match("DejaVu Sans:style=Book", out.regular) && Match("DejaVu Sans:bold", out.bold);
    // Only the two paths are needed from here on: the configuration and the font list are let go of (a few MiB).
    FcFini();
    if (!isFound) {
        error = "Font: DejaVu Sans is not installed (Debian package fonts-dejavu-core); "
                "install it or pass --font PATH to a TrueType file";
        return false;
    }
    return true;
}
