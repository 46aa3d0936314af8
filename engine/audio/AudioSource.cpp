/*
 * Keeps a source's settings here and mirrors them to a mixer voice once it has one. OnAttach takes
 * the voice and the destructor gives it back, so the mixer must outlive the source; while voice is
 * negative, calls change only the stored state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/World.h"

void AudioSource::OnAttach(World& world) {
    mixer = &world.Get<Mixer>();
    voice = mixer->AddVoice();
    if (voice >= 0 && clip) mixer->SetClip(voice, clip);
}

AudioSource::~AudioSource() {
    if (voice >= 0) mixer->RemoveVoice(voice);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    clip = std::move(value);
    if (voice >= 0) mixer->SetClip(voice, clip);
    if (clip && isWaitingForClip) Start();
}

void AudioSource::Play() {
    // Counted here and not in Start, so a late start from SetClip is not counted again.
    playCount++;
    Start();
}

void AudioSource::Start() {
    isWaitingForClip = !clip;
    if (voice < 0) return;
    // Settings made before there was a voice reach the mixer here.
    mixer->SetPitch(voice, pitch);
    mixer->SetVolume(voice, volume);
    mixer->SetLoop(voice, loop);
    mixer->Play(voice);
}

void AudioSource::Stop() {
    isWaitingForClip = false;
    if (voice >= 0) mixer->Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return voice >= 0 && mixer->IsPlaying(voice);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    if (voice >= 0) mixer->SetPitch(voice, value);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice >= 0) mixer->SetVolume(voice, value);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (voice >= 0) mixer->SetLoop(voice, value);
}

double AudioSource::Position() const {
    // Frames to seconds: 96000 / 48000 = 2.
    return voice >= 0 ? mixer->GetPosition(voice) / AudioClip::SAMPLE_RATE : 0.0;
}
