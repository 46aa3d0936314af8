#include "platform/SdlAudioDevice.h"

#include "engine/base/Debug.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
// Chooses SDL's audio driver for one test and restores the default afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { SDL_SetHint(SDL_HINT_AUDIODRIVER, name); }
    ~AudioDriver() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};
} // namespace

TEST(SdlAudioDeviceTest, TheDeviceThreadPullsSamplesFromTheMixer) {
    // SDL's dummy driver consumes audio in real time without hardware.
    AudioDriver driver("dummy");
    Mixer mixer;
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(2 * Mixer::SAMPLE_RATE, AudioClip::Quantize(0.1f));
    const int voice = mixer.AddVoice();
    mixer.SetClip(voice, clip);
    mixer.SetLoop(voice, true);
    mixer.Play(voice);
    const Uint32 audioBefore = SDL_WasInit(SDL_INIT_AUDIO);
    {
        SdlAudioDevice device(mixer);
        ASSERT_TRUE(device.Open());
        EXPECT_TRUE(device.IsOpen());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (mixer.GetPosition(voice) == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GT(mixer.GetPosition(voice), 0);
        device.Close();
        EXPECT_FALSE(device.IsOpen());
        // Closing hands SDL's audio back as it found it, so no device thread is left to pull from the mixer.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), audioBefore);
    }
    // Closed, the mixer is back to the caller's thread alone: a few buffers' time later it has not moved.
    const double position = mixer.GetPosition(voice);
    constexpr int BUFFER_MILLISECONDS = 1000 * SdlAudioDevice::BUFFER_FRAMES / Mixer::SAMPLE_RATE;
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * BUFFER_MILLISECONDS));
    EXPECT_EQ(mixer.GetPosition(voice), position);
}

TEST(SdlAudioDeviceTest, WithoutADeviceItLogsOneLineAndFails) {
    AudioDriver driver("no-such-driver");
    std::vector<std::string> lines;
    Debug::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    Mixer mixer;
    SdlAudioDevice device(mixer);
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(device.IsOpen());
    Debug::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("without sound"), std::string::npos) << lines[0];
}
