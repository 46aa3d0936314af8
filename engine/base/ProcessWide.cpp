#include "engine/base/ProcessWide.h"

#include <algorithm>
#include <vector>

namespace {
// Built on the first holder's registration, so it is there for holders of every translation unit
// and is destroyed after the last of them.
std::vector<ProcessWideEntry*>& Entries() {
    static std::vector<ProcessWideEntry*> entries;
    return entries;
}
} // namespace

ProcessWideEntry::ProcessWideEntry() {
    Entries().push_back(this);
}

ProcessWideEntry::~ProcessWideEntry() {
    auto& entries = Entries();
    entries.erase(std::remove(entries.begin(), entries.end(), this), entries.end());
}

void ResetProcessWide() {
    for (ProcessWideEntry* entry : Entries())
        entry->Restore();
}

std::size_t ProcessWideCount() {
    return Entries().size();
}
