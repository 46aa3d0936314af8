#pragma once
// One playing sound: a clip with loop, volume and pitch, mixed by the engine's mixer. Without an
// audio device the engine still advances its state, so playing and pitch can be read.

#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

class AudioSource : public Component {
public:
    AudioSource();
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

private:
    void Start();

    std::shared_ptr<const AudioClip> clip;
    int voice = -1;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    int playCount = 0;
    bool isWaitingForClip = false;
};
