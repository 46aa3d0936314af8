#pragma once
// A web client that tries to open a read stream to an address: the internet check.

#include <string_view>

class WebProbe {
public:
    virtual ~WebProbe() = default;
    // Blocks until the stream opens (true) or anything fails (false); never throws.
    virtual bool CanOpen(std::string_view address) = 0;
};
