#include "app/CacheFolder.h"

#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <link.h>

namespace CacheFolder {
namespace {
constexpr const char* SUBFOLDER = "generated";

// Finds the GNU build id note in the program's own headers (the first object dl_iterate_phdr reports).
int ReadBuildId(dl_phdr_info* info, size_t, void* data) {
    auto& id = *static_cast<std::string*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_NOTE) continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader hands out addresses as integers.
        const auto* at = reinterpret_cast<const unsigned char*>(info->dlpi_addr + header.p_vaddr);
        const unsigned char* end = at + header.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) note;
            std::memcpy(&note, at, sizeof(note));
            const unsigned char* name = at + sizeof(note);
            const unsigned char* desc = name + ((note.n_namesz + 3) & ~3u);
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0 &&
                desc + note.n_descsz <= end) {
                static constexpr char HEX[] = "0123456789abcdef";
                for (unsigned byte = 0; byte < note.n_descsz; ++byte) {
                    id.push_back(HEX[desc[byte] >> 4]);
                    id.push_back(HEX[desc[byte] & 15]);
                }
                return 1;
            }
            at = desc + ((note.n_descsz + 3) & ~3u);
        }
    }
    // Only the program itself counts, not the libraries it loads.
    return 1;
}
} // namespace

std::filesystem::path Choose(const std::filesystem::path& given) {
    if (!given.empty()) return given;
    if (const char* folder = std::getenv(ENVIRONMENT); folder && *folder) return folder;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // The base directory specification counts only absolute paths.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "skelmo" / SUBFOLDER;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".cache" / "skelmo" / SUBFOLDER;
}

std::string GeneratorVersion() {
    static const std::string version = [] {
        std::string id;
        dl_iterate_phdr(ReadBuildId, &id);
        return id;
    }();
    return version;
}
} // namespace CacheFolder
