#include "platform/SdlAudioDevice.h"

#include "engine/base/Debug.h"

#include <SDL.h>

#include <string>

namespace {
void SDLCALL FillBuffer(void* userdata, Uint8* stream, int length) {
    constexpr int frameBytes = static_cast<int>(sizeof(float)) * AudioClip::CHANNELS;
    static_cast<Mixer*>(userdata)->Mix(reinterpret_cast<float*>(stream), length / frameBytes);
}
} // namespace

SdlAudioDevice::SdlAudioDevice(Mixer& source) : mixer(source) {
}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open() {
    if (device != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("Audio: no audio subsystem (") + SDL_GetError() + "); running without sound");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioClip::CHANNELS;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = FillBuffer;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts our format to the hardware's, so the mixer always renders 48 kHz float stereo.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        Debug::Log(std::string("Audio: no output device (") + SDL_GetError() + "); running without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const SDL_AudioDeviceID id = device;
    mixer.SetLock([id] { SDL_LockAudioDevice(id); }, [id] { SDL_UnlockAudioDevice(id); });
    SDL_PauseAudioDevice(id, 0);
    Debug::Log(std::string("Audio: playing through the ") + SDL_GetCurrentAudioDriver() + " driver");
    return true;
}

void SdlAudioDevice::Close() {
    if (device == 0) return;
    // Closing waits for a running callback to return, so the mixer is left alone before its lock goes away.
    SDL_CloseAudioDevice(device);
    mixer.SetLock({}, {});
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
