#include "engine/core/ComponentKind.h"

namespace ComponentKinds {
std::uint32_t NextKind() {
    // Kind ids are handed out as types are first attached, all on the main thread.
    static std::uint32_t next = 0;
    return next < MAX_KINDS ? next++ : NO_KIND;
}
} // namespace ComponentKinds
