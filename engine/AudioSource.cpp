/*
 * Keeps a clip, pitch, volume and loop flag of its own and forwards them to one mixer voice, held
 * from construction to destruction. A negative voice means there is none: setters still store
 * their values, while queries answer not playing and 0.0. Play with no clip leaves a flag that
 * SetClip turns into a real start.
 */
#include "engine/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"

AudioSource::AudioSource() {
    voice = Engine::Current().GetMixer().AddVoice();
}

AudioSource::~AudioSource() {
    // The source may die when no engine is running, and then there is no mixer to call.
    if (voice >= 0 && Engine::HasCurrent()) Engine::Current().GetMixer().RemoveVoice(voice);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    clip = std::move(value);
    if (voice >= 0) Engine::Current().GetMixer().SetClip(voice, clip);
    // Calls Start, not Play, so the delayed start is not counted twice in playCount.
    if (clip && isWaitingForClip) Start();
}

void AudioSource::Play() {
    playCount++;
    Start();
}

void AudioSource::Start() {
    isWaitingForClip = !clip;
    if (voice < 0) return;
    Mixer& mixer = Engine::Current().GetMixer();
    mixer.SetPitch(voice, pitch);
    mixer.SetVolume(voice, volume);
    mixer.SetLoop(voice, loop);
    mixer.Play(voice);
}

void AudioSource::Stop() {
    isWaitingForClip = false;
    if (voice >= 0) Engine::Current().GetMixer().Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return voice >= 0 && Engine::Current().GetMixer().IsPlaying(voice);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    if (voice >= 0) Engine::Current().GetMixer().SetPitch(voice, value);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice >= 0) Engine::Current().GetMixer().SetVolume(voice, value);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (voice >= 0) Engine::Current().GetMixer().SetLoop(voice, value);
}

double AudioSource::Position() const {
    return voice >= 0 ? Engine::Current().GetMixer().GetPosition(voice) / AudioClip::SAMPLE_RATE : 0.0;
}
