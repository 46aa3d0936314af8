#pragma once
// Mixes a fixed set of voices into one stereo float stream at 48 kHz. Each voice plays a shared 16-bit clip, resampled
// by its pitch with linear interpolation, at its own volume, once or looping. The main thread drives the voices; the
// audio device's thread calls Mix. Every main-thread call takes the lock the device installs (a no-op without a
// device), and a clip is only ever released on the main thread, outside the lock, so the audio thread never frees
// memory. Without a device the game calls Advance each frame instead, so positions and "playing" still move as they
// would.
//
// Output level: voices are summed and passed through a soft limiter that is transparent below LIMITER_THRESHOLD and
// bends smoothly towards full scale above it, so |out| <= 1 for any number of voices at any volume. A fixed headroom
// would have to be 1/32 (-30 dB) to guarantee the same, far too quiet for the usual one or two sounds over music.

#include "engine/audio/AudioClip.h"
#include "engine/base/Function.h"

#include <array>
#include <cstdint>
#include <memory>

class Mixer {
public:
    static constexpr int MAX_VOICES = 32;
    static constexpr int SAMPLE_RATE = AudioClip::SAMPLE_RATE;
    static constexpr float LIMITER_THRESHOLD = 0.75f;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Installs the functions that guard voice state against the audio thread; empty functions mean no device.
    void SetLock(std::function<void()> lock, std::function<void()> unlock);

    // Claims a free voice and returns its id, or -1 (logged) when all voices are taken.
    int AddVoice();
    // Stops the voice, drops its clip and frees its id for a later AddVoice.
    void RemoveVoice(int voice);

    // Gives the voice a clip (null for none); this stops it and rewinds it to the start.
    void SetClip(int voice, std::shared_ptr<const AudioClip> clip);
    // Starts the voice from the start of its clip; a voice without a clip (or with an empty one) stays stopped.
    void Play(int voice);
    // Stops the voice and rewinds it to the start.
    void Stop(int voice);
    // True from Play until Stop or, when not looping, the end of the clip; a voice at pitch 0 still counts.
    bool IsPlaying(int voice) const;

    // Sets the playback rate (1 = normal, 0.5 = an octave down at half speed, 0 = held still and silent).
    void SetPitch(int voice, float pitch);
    // The playback rate last set.
    float GetPitch(int voice) const;
    // Sets the voice's gain, clamped to 0..1.
    void SetVolume(int voice, float volume);
    // Sets whether the voice wraps to its start at the end of the clip instead of stopping.
    void SetLoop(int voice, bool loop);
    // Play position in frames of the clip (fractional when the pitch is not 1).
    double GetPosition(int voice) const;

    // Audio thread: writes `frames` stereo frames to `out`. Called with the lock held; allocates nothing.
    void Mix(float* out, int frames);
    // Headless: moves every playing voice on by `seconds` as Mix would, without producing samples.
    void Advance(double seconds);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        // The clip's length in frames (0 without one), kept with the voice: Advance reads it every
        // frame for every playing voice, and the clip itself lies elsewhere in memory.
        int frames = 0;
        double position = 0;
        float pitch = 1;
        float volume = 1;
        bool loop = false;
        bool playing = false;
        bool inUse = false;
        // The voice's last output sample, handed to the release tail when the voice cuts off mid-waveform.
        float lastLeft = 0;
        float lastRight = 0;
    };

    // Sets the voice's playing flag and its bit in playingMask.
    void SetPlaying(Voice& voice, bool playing);
    bool IsValid(int voice) const;
    void Lock() const;
    void Unlock() const;
    // Moves the voice's last output into the release tail so that a cut decays in a few milliseconds, not a click.
    void ReleaseTail(Voice& voice);
    void MixVoice(Voice& voice, float* out, int frames);

    std::array<Voice, MAX_VOICES> voices;
    // Bit i set while voice i plays.
    std::uint32_t playingMask = 0;
    static_assert(MAX_VOICES <= 32, "one bit a voice in playingMask");
    std::function<void()> lock;
    std::function<void()> unlock;
    // Sum of the last samples of voices that were cut off, decaying towards zero.
    float tailLeft = 0;
    float tailRight = 0;
};
