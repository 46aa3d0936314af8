#pragma once
// The internet check: whether a read stream to a well-known address opens. It blocks its caller
// (a few seconds at most), so no screen calls it on the main thread during play.

#include <string_view>

class CNetwork {
public:
    // The address probed unless the shell configures another (--probe-url).
    static constexpr std::string_view PROBE_ADDRESS = "https://www.google.com/generate_204";

    // True when the stream opened; false on any failure (no network, no name, refused, timeout).
    static bool HasInternet();
};
