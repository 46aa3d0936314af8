#pragma once
// The internet check in the browser: the page cannot wait for a request while a frame runs, and another site's
// address answers a page only if that site allows it, so the check asks the browser whether it is online at all
// (navigator.onLine). The address is not contacted.

#include "engine/services/WebProbe.h"

class BrowserWebProbe : public WebProbe {
public:
    bool CanOpen(std::string_view address) override;
};
