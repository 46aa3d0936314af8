#include "platform/web/WebStorage.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace {
std::function<void()> readyCallback;

// Writes the folder back whenever its files' sizes or change times differ from those of the last copy written.
// A change made while a write is running is written by a second one as soon as the first ends: IDBFS lists the
// changed files when it starts and reads their contents only later, so a file changed in between would otherwise
// reach the copy without its partner (a database without its log).
// clang-format off
EM_JS(void, StartStorage, (const char* folderText), {
    const folder = UTF8ToString(folderText);
    const signature = () => {
        const parts = [];
        const walk = (path) => {
            for (const name of FS.readdir(path)) {
                if (name === "." || name === "..") continue;
                const child = path + "/" + name;
                const stat = FS.stat(child);
                if (FS.isDir(stat.mode)) walk(child);
                else parts.push(child + ":" + stat.size + ":" + stat.mtime.getTime());
            }
        };
        walk(folder);
        return parts.join("|");
    };
    const state = { written: "", isWriting: false, isAgain: false, hasWarned: false };
    const write = () => {
        const now = signature();
        if (now === state.written) return;
        if (state.isWriting) { state.isAgain = true; return; }
        state.isWriting = true;
        FS.syncfs(false, (error) => {
            state.isWriting = false;
            if (error) {
                if (!state.hasWarned) console.warn("Storage: cannot save to the browser (" + error + "); progress lasts only until the page closes");
                state.hasWarned = true;
            } else {
                state.written = now;
            }
            if (state.isAgain || signature() !== now) { state.isAgain = false; write(); }
        });
    };
    Module.skelmoStorageWrite = write;
    const ready = (isLoaded) => {
        state.written = isLoaded ? signature() : "";
        setInterval(write, 1000);
        document.addEventListener("visibilitychange", () => { if (document.hidden) write(); });
        window.addEventListener("pagehide", write);
        _skelmo_storage_ready();
    };
    try {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (error) {
        console.warn("Storage: no persistent storage in this browser (" + error + "); starting fresh");
        ready(false);
        return;
    }
    FS.syncfs(true, (error) => {
        if (error) console.warn("Storage: cannot read the saved data (" + error + "); starting fresh");
        ready(!error);
    });
});
// clang-format on
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void skelmo_storage_ready() {
    if (auto callback = std::exchange(readyCallback, nullptr)) callback();
}

void WebStorage::Mount(const std::string& folder, std::function<void()> onReady) {
    readyCallback = std::move(onReady);
    StartStorage(folder.c_str());
}

void WebStorage::SyncNow() {
    EM_ASM({
        if (Module.skelmoStorageWrite) Module.skelmoStorageWrite();
    });
}
