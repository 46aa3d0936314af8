// Finding the fonts in the browser: the page's package carries both files at a fixed place.

#include "platform/FontFiles.h"

#include <system_error>

namespace {
constexpr const char* REGULAR = "/fonts/DejaVuSans.ttf";
constexpr const char* BOLD = "/fonts/DejaVuSans-Bold.ttf";
} // namespace

bool FontFiles::FindDejaVu(FontFiles& out, std::string& error) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(REGULAR, ignored) || !std::filesystem::is_regular_file(BOLD, ignored)) {
        error = "Font: the page's package has no DejaVu Sans (its .data file did not load)";
        return false;
    }
    out.regular = REGULAR;
    out.bold = BOLD;
    return true;
}
