/*
 * Links page and program both ways: browser events come in through an exported function and a
 * visibility callback, and milestones go out to hooks on Module that the page may leave undefined.
 */
#include "platform/web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <utility>

#include "engine/input/Input.h"

namespace {
// A single slot: a second OnHidden replaces the first callback.
std::function<void()> hiddenCallback;

EM_BOOL HandleVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden && hiddenCallback) hiddenCallback();
    return EM_FALSE;
}
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void skelmo_page_back() {
    Input::QueueBack();
}

// Going back uses up the pushed entry, so the handler pushes another before queuing the key;
// without it the next back would leave the page.
void WebPage::TrapBack() {
    // clang-format off
    EM_ASM({
        history.pushState({ skelmo: true }, "");
        window.addEventListener("popstate", () => {
            history.pushState({ skelmo: true }, "");
            _skelmo_page_back();
        });
    });
    // clang-format on
}

void WebPage::OnHidden(std::function<void()> callback) {
    hiddenCallback = std::move(callback);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, HandleVisibility);
}

void WebPage::NotifyFirstFrame() {
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

void WebPage::NotifyClosed() {
    EM_ASM({
        if (Module.onClosed) Module.onClosed();
    });
}
