/*
 * Uses one existing regular file for both weights; when it is missing, only the error text is set.
 */
#include "platform/FontFiles.h"

#include <system_error>

bool FontFiles::FromFile(const std::filesystem::path& file, FontFiles& out, std::string& error) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        error = "Font: no font file at " + file.string();
        return false;
    }
    out.regular = out.bold = file;
    return true;
}
