#pragma once
// The internet check through libcurl: an HTTP(S) request to the address whose response starts
// arriving counts as an opened read stream. Connect and total time are capped, any failure answers
// false, and only http and https are spoken, so an address from the command line cannot reach
// files or other protocols.

#include "engine/services/WebProbe.h"

class CurlWebProbe : public WebProbe {
public:
    static constexpr long CONNECT_TIMEOUT_MS = 3000;
    static constexpr long TOTAL_TIMEOUT_MS = 3000;

    bool CanOpen(std::string_view address) override;
};
