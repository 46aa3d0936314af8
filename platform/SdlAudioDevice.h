#pragma once
// The desktop audio output: an SDL audio device in 32-bit float stereo at 48 kHz whose callback pulls samples from a
// Mixer. SDL converts to whatever the hardware wants. While open, the mixer's lock is the device lock, which SDL also
// holds around the callback. When no device can be opened the game runs silent and advances the mixer itself.
// The mixer must outlive the open device.

#include "engine/audio/Mixer.h"

#include <cstdint>

class SdlAudioDevice {
public:
    // Frames per callback: about 21 ms at 48 kHz, a latency that goes unnoticed under taps.
    static constexpr int BUFFER_FRAMES = 1024;

    explicit SdlAudioDevice(Mixer& mixer);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the default output and starts it; on failure logs one line and returns false.
    bool Open();
    // Stops the callback, gives the mixer back its no-op lock and closes the device; safe to call twice.
    void Close();
    // True between a successful Open and Close.
    bool IsOpen() const { return device != 0; }

private:
    Mixer& mixer;
    std::uint32_t device = 0;
};
