/*
 * Answers whether the browser reports being online, whichever address is asked about.
 */
#include "platform/web/BrowserWebProbe.h"

#include <emscripten/emscripten.h>

bool BrowserWebProbe::CanOpen(std::string_view) {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}
