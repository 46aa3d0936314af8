// render_sounds OUT_DIR: writes every synthesized clip as a 16-bit stereo 48 kHz WAV file, to be checked by ear or
// with sox, and prints how long the synthesis took. It also writes the music as the game bends it, played through the
// mixer: a glide to half pitch (slow motion), back, and a wind-down to pitch 0 (game over).

#include "content/audio/GameSounds.h"
#include "content/audio/Loudness.h"
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
void PutLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The music through the mixer, its pitch glided the way the game does it (linearly, over 0.4 s, in 60 Hz frames).
AudioClip PitchDemo(const std::shared_ptr<const AudioClip>& music) {
    constexpr double FRAME_SECONDS = 1.0 / 60;
    constexpr int FRAME = static_cast<int>(Mixer::SAMPLE_RATE * FRAME_SECONDS);
    constexpr double GLIDE_SECONDS = 0.4;
    struct Segment {
        double seconds; // steady time before the glide
        float pitch;    // glided to at the end of the segment
    };
    constexpr Segment SEGMENTS[] = {{6, 0.5f}, {4, 1}, {3, 0}, {1, 0}};
    Mixer mixer;
    const int voice = mixer.AddVoice();
    mixer.SetClip(voice, music);
    mixer.SetLoop(voice, true);
    mixer.Play(voice);
    std::vector<float> heard;
    std::vector<float> buffer(2 * FRAME);
    auto render = [&] {
        mixer.Mix(buffer.data(), FRAME);
        heard.insert(heard.end(), buffer.begin(), buffer.end());
    };
    for (const Segment& segment : SEGMENTS) {
        for (double t = 0; t < segment.seconds; t += FRAME_SECONDS)
            render();
        const float from = mixer.GetPitch(voice);
        for (double t = FRAME_SECONDS; t <= GLIDE_SECONDS + 1e-9; t += FRAME_SECONDS) {
            mixer.SetPitch(voice, from + static_cast<float>(t / GLIDE_SECONDS) * (segment.pitch - from));
            render();
        }
    }
    return AudioClip::FromFloat(music->name + "-pitch", heard);
}

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    constexpr int BITS = 16;
    constexpr int BLOCK = AudioClip::CHANNELS * BITS / 8;
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * BITS / 8);
    std::ofstream file(path, std::ios::binary);
    file.write("RIFF", 4);
    PutLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    PutLittleEndian(file, 16, 4); // fmt chunk size
    PutLittleEndian(file, 1, 2);  // PCM
    PutLittleEndian(file, AudioClip::CHANNELS, 2);
    PutLittleEndian(file, AudioClip::SAMPLE_RATE, 4);
    PutLittleEndian(file, AudioClip::SAMPLE_RATE * BLOCK, 4);
    PutLittleEndian(file, BLOCK, 2);
    PutLittleEndian(file, BITS, 2);
    file.write("data", 4);
    PutLittleEndian(file, dataBytes, 4);
    // The clips are stored in the WAV's own form, so they are written as they are.
    for (std::int16_t sample : clip.samples)
        PutLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
    return static_cast<bool>(file);
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_sounds OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::fprintf(stderr, "render_sounds: cannot create %s: %s\n", outDir.c_str(), error.message().c_str());
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    const auto clips = GameSounds::SynthesizeAll();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    std::printf("synthesized %zu clips in %.1f ms\n", clips.size(), elapsed.count());

    for (const auto& clip : clips) {
        const auto path = outDir / (clip->name + ".wav");
        if (!WriteWav(path, *clip)) {
            std::fprintf(stderr, "render_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
        float peak = 0;
        for (std::size_t i = 0; i < clip->samples.size(); ++i)
            peak = std::max(peak, std::fabs(clip->At(i)));
        std::printf("%s  %.3f s  %6.1f LUFS  peak %5.1f dBFS\n", path.c_str(), clip->Seconds(),
                    Loudness::Integrated(*clip), 20 * std::log10(std::max(peak, 1e-6f)));
    }
    const AudioClip demo = PitchDemo(GameSounds::Find(clips, GameSounds::MUSIC));
    const auto demoPath = outDir / (demo.name + ".wav");
    if (!WriteWav(demoPath, demo)) {
        std::fprintf(stderr, "render_sounds: cannot write %s\n", demoPath.c_str());
        return 1;
    }
    std::printf("%s  %.3f s\n", demoPath.c_str(), demo.Seconds());
    return 0;
}
