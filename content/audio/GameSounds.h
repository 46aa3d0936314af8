#pragma once
// Every sound of the game, synthesized at start-up so that the repository holds no audio files: ten short effects
// and the looping music track. Synthesis is deterministic (seeded noise) and takes some tens of milliseconds, nearly
// all of it the music.

#include "engine/audio/AudioClip.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class GameSounds {
public:
    // Every effect is made this loud (LUFS), so none drowns another; the music sits 6 dB under them. At these levels
    // the loudest peak stays well under the mixer's limiter, which leaves room to sum several clips.
    static constexpr double EFFECT_LOUDNESS = -16.0;
    static constexpr double MUSIC_LOUDNESS = EFFECT_LOUDNESS - 6.0;
    // No clip's peak is scaled past this, whatever its loudness asks.
    static constexpr float PEAK_CEILING = 0.7f;
    static constexpr std::string_view MUSIC = "bgSound";
    static constexpr std::size_t COUNT = 11;

    // Names of every clip, in the order SynthesizeAll returns them.
    static const std::array<std::string_view, COUNT>& Names();
    // Synthesizes every clip, the music included.
    static std::vector<std::shared_ptr<const AudioClip>> SynthesizeAll();
    // Synthesizes the clip of that name, or returns null for an unknown name.
    static std::shared_ptr<const AudioClip> Synthesize(std::string_view name);
    // Finds a clip by name in a list from SynthesizeAll, or returns null.
    static std::shared_ptr<const AudioClip> Find(const std::vector<std::shared_ptr<const AudioClip>>& clips,
                                                 std::string_view name);
};
