#pragma once
// The data folder in the browser. The browser's persistent storage (IndexedDB, through emscripten's IDBFS) is
// mounted at the folder and read into memory before the game starts; the game then reads and writes plain files,
// and every change reaches the persistent copy at most about a second later: once a second the folder's files are
// compared with the last copy written (size and change time), and a change starts one write of the whole folder
// (one IndexedDB transaction, so a copy is always whole). A hidden or closing page writes at once. Storage that
// cannot be read (private browsing, quota, a damaged database) leaves the folder empty with a console line, and
// the game starts fresh on it.

#include <functional>
#include <string>

namespace WebStorage {
// Mounts the persistent storage at the folder and loads it; onReady runs once the files are in place.
void Mount(const std::string& folder, std::function<void()> onReady);
// Writes the folder now if anything in it changed since the last write.
void SyncNow();
} // namespace WebStorage
