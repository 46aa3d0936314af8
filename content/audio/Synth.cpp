/*
 * Renders notes, noise bursts and thumps by adding their samples into a Track, so parts overlap
 * freely. Notes can also feed the track's mono send, which Echo turns into stereo repeats mixed
 * back into the samples. Finish then scales the sum and hands the samples over. Echo belongs after
 * all the rendering, since it empties the send, and before Finish, which moves the samples out of
 * the track. The only state kept between calls is the shared wave tables; the noise generator
 * belongs to the caller.
 */
#include "content/audio/Synth.h"

#include "content/audio/GameSounds.h"
#include "content/audio/Loudness.h"

namespace Synth {

// Built on the first call and kept until the process ends, so a Note may hold a plain pointer to
// one of the tables.
const Wavetables& Waves() {
    static const Wavetables waves;
    return waves;
}

// Needs a non-null wave and a start that is not negative, because Track checks only the upper end
// of a frame index.
void Render(Track& track, const Note& note) {
    const Wavetable& wave = *note.wave;
    const Wavetable& sineWave = Waves().sine;
    const int start = Frames(note.start);
    // Hold and release are divisors below, so each lasts at least one frame.
    const int hold = std::max(1, Frames(note.hold));
    const int release = std::max(1, Frames(note.release));
    const int length = hold + release;
    const float attackStep = 1.0f / static_cast<float>(std::max(1, Frames(note.attack)));
    const float sustain = note.sustain;
    const float decayFactor = DecayFactor(note.decay);
    const float glideFactor = DecayFactor(note.glideTime);
    const bool isFiltered = note.cutoff > 0;
    const float lowpass = isFiltered ? OnePole(note.cutoff) : 1.0f;
    const float frequency = note.frequency;
    // Bend in octaves per frame: 12 semitones over a hold of 100 frames give 0.01, and exp2(0.01 *
    // 100) doubles the frequency at the end of the hold.
    const float bendPerFrame = note.bend / 12.0f / static_cast<float>(hold);
    const float vibratoDepth = note.vibratoDepth;
    const float vibratoRamp = 1.0f / static_cast<float>(std::max(1, Frames(note.vibratoDelay)));
    const std::uint32_t vibratoStep = PhaseStep(note.vibratoRate);
    const float send = note.send;
    // Equal-power panning: the squares of both gains sum to gain squared. Pan 0 gives each side
    // about 0.707 of the gain, and -1 gives 1 and 0. Outside -1..1 a root would turn negative.
    const float left = note.gain * std::sqrt(0.5f * (1.0f - note.pan));
    const float right = note.gain * std::sqrt(0.5f * (1.0f + note.pan));
    // Most notes hold one pitch; they skip the per-sample pitch arithmetic.
    const bool isSteady = note.glideFrom == 1.0f && note.bend == 0 && vibratoDepth == 0;
    const std::uint32_t steadyStep = PhaseStep(frequency);

    std::uint32_t phase = 0;
    std::uint32_t vibratoPhase = 0;
    float attackLevel = 0;
    float decayLevel = 1;
    // Kept as the distance from the final ratio of 1, so that multiplying it by a factor settles
    // the pitch: 1.5 starts at 0.5 and falls towards 0.
    float glide = note.glideFrom - 1.0f;
    float filtered = 0;
    for (int i = 0; i < length; ++i) {
        float level;
        if (attackLevel < 1.0f) {
            attackLevel = std::min(1.0f, attackLevel + attackStep);
            level = attackLevel;
        } else {
            level = sustain + (1.0f - sustain) * decayLevel;
            decayLevel *= decayFactor;
        }
        // Scales whatever level the envelope has reached, so the release joins without a jump:
        // four frames give 1, 0.75, 0.5, 0.25.
        if (i >= hold) level *= 1.0f - static_cast<float>(i - hold) / static_cast<float>(release);

        // The filter is a serial chain through every sample; notes without one skip it.
        filtered = isFiltered ? filtered + lowpass * (wave.At(phase) - filtered) : wave.At(phase);
        if (isSteady) {
            // Unsigned overflow is the wrap to the next cycle.
            phase += steadyStep;
        } else {
            float ratio = 1.0f + glide;
            glide *= glideFactor;
            if (bendPerFrame != 0) ratio *= std::exp2(bendPerFrame * static_cast<float>(std::min(i, hold)));
            if (vibratoDepth > 0) {
                ratio *= 1.0f +
                         vibratoDepth * std::min(1.0f, static_cast<float>(i) * vibratoRamp) * sineWave.At(vibratoPhase);
                vibratoPhase += vibratoStep;
            }
            phase += PhaseStep(frequency * ratio);
        }

        const float value = filtered * level;
        track.Add(start + i, value * left, value * right);
        // The send is taken before gain and pan, so turning a note down does not turn its echo
        // down.
        if (send > 0) track.AddSend(start + i, value * send);
    }
}

// Draws one noise value per frame, so the order and length of bursts sharing a generator affect
// how the later ones sound.
void Render(Track& track, const Burst& burst, Noise& noise) {
    const int start = Frames(burst.start);
    const int length = Frames(burst.length);
    const float attackStep = 1.0f / static_cast<float>(std::max(1, Frames(burst.attack)));
    const float decayFactor = DecayFactor(burst.decay);
    const float high = burst.highpass > 0 ? OnePole(burst.highpass) : 0.0f;
    const float low = burst.lowpass > 0 ? OnePole(burst.lowpass) : 1.0f;
    const float left = burst.gain * std::sqrt(0.5f * (1.0f - burst.pan));
    const float right = burst.gain * std::sqrt(0.5f * (1.0f + burst.pan));
    float attackLevel = 0;
    float decayLevel = 1;
    float rumble = 0;
    float filtered = 0;
    for (int i = 0; i < length; ++i) {
        float level;
        if (attackLevel < 1.0f) {
            attackLevel = std::min(1.0f, attackLevel + attackStep);
            level = attackLevel;
        } else {
            level = decayLevel;
            decayLevel *= decayFactor;
        }
        // Fade the last 10% so a burst cut by its length does not click.
        level *= std::min(1.0f, 10.0f * static_cast<float>(length - i) / static_cast<float>(length));
        const float x = noise.Next();
        // The first filter follows the lows, and subtracting it leaves the highs. With no highpass
        // its coefficient is 0 and nothing is subtracted; with no lowpass the second coefficient
        // of 1 passes the input through.
        rumble += high * (x - rumble);
        filtered += low * ((x - rumble) - filtered);
        const float value = filtered * level;
        track.Add(start + i, value * left, value * right);
    }
}

void Thump(Track& track, double time, float gain, float fromHz, float toHz, float pitchTime, float decay,
           double length) {
    const int start = Frames(time);
    const int frames = Frames(length);
    const float pitchFactor = DecayFactor(pitchTime);
    const float decayFactor = DecayFactor(decay);
    const float attackStep = 1.0f / static_cast<float>(Frames(0.001));
    const Wavetable& sine = Waves().sine;
    std::uint32_t phase = 0;
    // Only the excess over toHz decays: from 150 to 50 Hz it starts at 100 and shrinks, so the
    // pitch settles at 50.
    float sweep = fromHz - toHz;
    float level = 1;
    float attack = 0;
    for (int i = 0; i < frames; ++i) {
        attack = std::min(1.0f, attack + attackStep);
        const float fade = std::min(1.0f, 10.0f * static_cast<float>(frames - i) / static_cast<float>(frames));
        const float value = sine.At(phase) * level * attack * fade * gain;
        phase += PhaseStep(toHz + sweep);
        sweep *= pitchFactor;
        level *= decayFactor;
        track.Add(start + i, value, value);
    }
}

void Echo(Track& track, double delaySeconds, float feedback, float wet) {
    if (track.send.empty()) return;
    // Must come to at least one frame, as the delay lines are indexed even when empty.
    const int delay = Frames(delaySeconds);
    std::vector<float> left(delay), right(delay);
    const float damping = OnePole(3500.0f);
    float dampedLeft = 0;
    float dampedRight = 0;
    int index = 0;
    const int passes = track.wraps ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool isHeard = pass == passes - 1;
        for (int i = 0; i < track.frames; ++i) {
            const float outLeft = left[index];
            const float outRight = right[index];
            dampedLeft += damping * (outLeft - dampedLeft);
            dampedRight += damping * (outRight - dampedRight);
            // Send enters on the left only, and each line feeds the other. Damping aside, an
            // impulse with a delay of 100 frames sounds left at 100, right at 200 times feedback,
            // and left at 300 times feedback squared.
            left[index] = track.send[i] + dampedRight * feedback;
            right[index] = dampedLeft * feedback;
            index = index + 1 == delay ? 0 : index + 1;
            if (isHeard) {
                track.samples[2 * i] += outLeft * wet;
                track.samples[2 * i + 1] += outRight * wet;
            }
        }
    }
    // The send has been heard; a looping track's is as long as the music.
    track.send = {};
}

std::vector<float> Finish(Track& track, double loudness, bool fadeOut) {
    float loudest = 0;
    for (float s : track.samples)
        loudest = std::max(loudest, std::fabs(s));
    const double measured = Loudness::Integrated(track.samples);
    // Stays 0 for a silent track, which avoids dividing by a zero peak.
    float scale = 0;
    if (loudest > 0 && measured > Loudness::SILENT) {
        scale = static_cast<float>(std::pow(10.0, (loudness - measured) / 20.0));
        // The ceiling wins over the loudness, so a track with sharp peaks can end up quieter than
        // asked.
        scale = std::min(scale, GameSounds::PEAK_CEILING / loudest);
    }
    for (float& s : track.samples)
        s *= scale;
    if (fadeOut) {
        // A raised-cosine fade: a linear one is heard as a click on a low note.
        const int fade = std::min(track.frames, Frames(EDGE_FADE_SECONDS));
        for (int i = 0; i < fade; ++i) {
            const auto level = static_cast<float>(0.5 - 0.5 * std::cos(TWO_PI * 0.5 * i / fade));
            // Counts back from the end: the last frame gets level 0, and the level rises towards 1
            // at earlier frames.
            const int frame = track.frames - 1 - i;
            track.samples[2 * frame] *= level;
            track.samples[2 * frame + 1] *= level;
        }
    }
    return std::move(track.samples);
}

} // namespace Synth
