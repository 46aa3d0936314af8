#include "engine/audio/Mixer.h"

#include "engine/base/Debug.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace {
// Per-sample decay of the release tail: a time constant of about 3 ms at 48 kHz, short enough to be inaudible as a
// tail and long enough that a voice cut at full swing does not click.
constexpr float TAIL_DECAY = 0.993f;
// Below this the tail is flushed to zero so that it never decays into denormals.
constexpr float TAIL_FLOOR = 1e-6f;

float Limit(float x) {
    constexpr float threshold = Mixer::LIMITER_THRESHOLD;
    constexpr float knee = 1.0f - threshold;
    const float magnitude = std::fabs(x);
    if (magnitude <= threshold) return x;
    // tanh has slope 1 at 0, so the curve joins the linear part without a kink and never passes full scale.
    return std::copysign(threshold + knee * std::tanh((magnitude - threshold) / knee), x);
}
} // namespace

void Mixer::SetLock(std::function<void()> lockFunction, std::function<void()> unlockFunction) {
    lock = std::move(lockFunction);
    unlock = std::move(unlockFunction);
}

int Mixer::AddVoice() {
    for (int id = 0; id < MAX_VOICES; ++id) {
        if (voices[id].inUse) continue;
        Lock();
        // A free voice holds no clip, so this assignment releases nothing.
        voices[id] = Voice{};
        voices[id].inUse = true;
        Unlock();
        return id;
    }
    Debug::Log("Mixer: all " + std::to_string(MAX_VOICES) + " voices are in use; a sound will stay silent");
    return -1;
}

void Mixer::RemoveVoice(int voice) {
    if (!IsValid(voice)) return;
    std::shared_ptr<const AudioClip> released;
    Lock();
    Voice& v = voices[voice];
    ReleaseTail(v);
    v.clip.swap(released);
    v.frames = 0;
    SetPlaying(v, false);
    v.inUse = false;
    Unlock();
}

void Mixer::SetClip(int voice, std::shared_ptr<const AudioClip> clip) {
    if (!IsValid(voice)) return;
    Lock();
    Voice& v = voices[voice];
    ReleaseTail(v);
    // After the swap `clip` holds the previous clip, which is freed (if this was its last owner) after Unlock.
    v.clip.swap(clip);
    v.frames = v.clip ? v.clip->FrameCount() : 0;
    SetPlaying(v, false);
    v.position = 0;
    Unlock();
}

void Mixer::Play(int voice) {
    if (!IsValid(voice)) return;
    Lock();
    Voice& v = voices[voice];
    ReleaseTail(v);
    v.position = 0;
    SetPlaying(v, v.frames > 0);
    Unlock();
}

void Mixer::Stop(int voice) {
    if (!IsValid(voice)) return;
    Lock();
    Voice& v = voices[voice];
    ReleaseTail(v);
    SetPlaying(v, false);
    v.position = 0;
    Unlock();
}

bool Mixer::IsPlaying(int voice) const {
    if (!IsValid(voice)) return false;
    Lock();
    const bool playing = voices[voice].playing;
    Unlock();
    return playing;
}

void Mixer::SetPitch(int voice, float pitch) {
    if (!IsValid(voice)) return;
    Lock();
    voices[voice].pitch = std::max(pitch, 0.0f);
    Unlock();
}

float Mixer::GetPitch(int voice) const {
    if (!IsValid(voice)) return 0;
    Lock();
    const float pitch = voices[voice].pitch;
    Unlock();
    return pitch;
}

void Mixer::SetVolume(int voice, float volume) {
    if (!IsValid(voice)) return;
    Lock();
    voices[voice].volume = std::clamp(volume, 0.0f, 1.0f);
    Unlock();
}

void Mixer::SetLoop(int voice, bool loop) {
    if (!IsValid(voice)) return;
    Lock();
    voices[voice].loop = loop;
    Unlock();
}

double Mixer::GetPosition(int voice) const {
    if (!IsValid(voice)) return 0;
    Lock();
    const double position = voices[voice].position;
    Unlock();
    return position;
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + frames * AudioClip::CHANNELS, 0.0f);
    for (std::uint32_t pending = playingMask; pending != 0; pending &= pending - 1)
        MixVoice(voices[static_cast<std::size_t>(std::countr_zero(pending))], out, frames);
    for (int f = 0; f < frames; ++f) {
        out[2 * f] = Limit(out[2 * f] + tailLeft);
        out[2 * f + 1] = Limit(out[2 * f + 1] + tailRight);
        tailLeft *= TAIL_DECAY;
        tailRight *= TAIL_DECAY;
    }
    if (std::fabs(tailLeft) < TAIL_FLOOR) tailLeft = 0;
    if (std::fabs(tailRight) < TAIL_FLOOR) tailRight = 0;
}

void Mixer::Advance(double seconds) {
    if (seconds <= 0) return;
    // Most frames most voices are silent: only the playing ones are visited, in voice order.
    Lock();
    for (std::uint32_t pending = playingMask; pending != 0; pending &= pending - 1) {
        Voice& v = voices[static_cast<std::size_t>(std::countr_zero(pending))];
        if (v.pitch <= 0) continue;
        const double end = v.frames;
        v.position += seconds * SAMPLE_RATE * v.pitch;
        if (v.position < end) continue;
        if (v.loop) {
            v.position = std::fmod(v.position, end);
        } else {
            SetPlaying(v, false);
            v.position = end;
        }
    }
    Unlock();
}

void Mixer::SetPlaying(Voice& voice, bool playing) {
    voice.playing = playing;
    const std::uint32_t bit = std::uint32_t{1} << static_cast<std::uint32_t>(&voice - voices.data());
    playingMask = playing ? playingMask | bit : playingMask & ~bit;
}

bool Mixer::IsValid(int voice) const {
    return voice >= 0 && voice < MAX_VOICES && voices[voice].inUse;
}

void Mixer::Lock() const {
    if (lock) lock();
}

void Mixer::Unlock() const {
    if (unlock) unlock();
}

void Mixer::ReleaseTail(Voice& voice) {
    tailLeft += voice.lastLeft;
    tailRight += voice.lastRight;
    voice.lastLeft = 0;
    voice.lastRight = 0;
}

void Mixer::MixVoice(Voice& v, float* out, int frames) {
    // Pitch 0 holds the voice where it is; it is silent rather than a frozen DC level.
    if (v.pitch <= 0) {
        ReleaseTail(v);
        return;
    }
    const std::int16_t* samples = v.clip->samples.data();
    const int end = v.frames;
    const double step = v.pitch;
    // The clip's scale rides on the gain: one multiply a sample turns stored values into -1..1 at the voice's volume.
    const float gain = v.volume / AudioClip::FULL_SCALE;
    double position = v.position;
    float left = v.lastLeft;
    float right = v.lastRight;
    for (int f = 0; f < frames; ++f) {
        const int i = static_cast<int>(position);
        const float t = static_cast<float>(position - i);
        // Past the last frame a loop interpolates towards its first frame, which is what makes the wrap seamless.
        int j = i + 1;
        if (j >= end) j = v.loop ? 0 : i;
        const std::int16_t* a = samples + 2 * i;
        const std::int16_t* b = samples + 2 * j;
        const float aLeft = a[0], aRight = a[1];
        left = (aLeft + (static_cast<float>(b[0]) - aLeft) * t) * gain;
        right = (aRight + (static_cast<float>(b[1]) - aRight) * t) * gain;
        out[2 * f] += left;
        out[2 * f + 1] += right;
        position += step;
        if (position >= end) {
            if (v.loop) {
                position = std::fmod(position, static_cast<double>(end));
            } else {
                SetPlaying(v, false);
                position = end;
                break;
            }
        }
    }
    v.position = position;
    v.lastLeft = left;
    v.lastRight = right;
    if (!v.playing) ReleaseTail(v);
}
