#pragma once
// One playing sound: a clip with loop, volume and pitch, mixed by the engine's mixer. Without an
// audio device the engine still advances its state, so playing and pitch can be read.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class Mixer;

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // A source asked to play while it had no clip starts when it gets one (a clip made after start-up).
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetPitch(float pitch);
    float Pitch() const { return pitch; }
    void SetVolume(float volume);
    float Volume() const { return volume; }
    void SetLoop(bool loop);
    bool Loop() const { return loop; }
    // Play position in seconds of the clip.
    double Position() const;
    // Times Play was called (tests count the sounds a scene made).
    int PlayCount() const { return playCount; }

protected:
    // Takes a voice of the world's mixer; it is given back when the source is deleted.
    void OnAttach(World& world) override;

private:
    void Start();

    std::shared_ptr<const AudioClip> clip;
    Mixer* mixer = nullptr;
    int voice = -1;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    int playCount = 0;
    bool isWaitingForClip = false;
};
