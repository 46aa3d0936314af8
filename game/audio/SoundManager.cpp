#include "game/audio/SoundManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Time.h"

void SoundManager::Awake() {
    if (!Instance) Instance = this;
}

void SoundManager::CheckSound() {
    isSound = Prefs::GetInt(IS_SOUND) == 0;
    ShowSoundIcon(isSound ? soundOnSprite : soundOffSprite);
}

void SoundManager::CheckMusic() {
    isMusic = Prefs::GetInt(IS_MUSIC) == 0;
    ShowMusicIcon(isMusic ? musicOnSprite : musicOffSprite);
}

void SoundManager::ToggleSound(Callback isSoundOn) {
    isSound = !isSound;
    Prefs::SetInt(IS_SOUND, isSound ? 0 : 1);
    ShowSoundIcon(isSound ? soundOnSprite : soundOffSprite);
    Invoke(isSoundOn, isSound);
}

void SoundManager::ToggleMusic(Callback isMusicOn) {
    isMusic = !isMusic;
    Prefs::SetInt(IS_MUSIC, isMusic ? 0 : 1);
    ShowMusicIcon(isMusic ? musicOnSprite : musicOffSprite);
    Invoke(isMusicOn, isMusic);
}

void SoundManager::PlaySound(Ref<AudioSource> audio) {
    if (isSound && audio) audio->Play();
}

void SoundManager::PlayMusic(Ref<AudioSource> audio) {
    if (isMusic && audio) audio->Play();
}

void SoundManager::StopMusic(Ref<AudioSource> audio) {
    if (isMusic && audio) audio->Stop();
}

void SoundManager::ChangeMusicPitch(Ref<AudioSource> source, float pitch, float changeDuration, Callback done) {
    if (!isMusic) return;
    StartTask(PitchGlide(source, pitch, changeDuration, std::move(done)));
}

Task SoundManager::PitchGlide(Ref<AudioSource> source, float pitch, float changeDuration, Callback done) {
    // A glide that started from a destroyed source still ends on time, so its caller's follow-up runs.
    const float start = source ? source->Pitch() : pitch;
    float t = 0;
    while (true) {
        if (t >= 1) {
            Invoke(done, true);
            co_return;
        }
        // A zero duration jumps to the target instead of dividing by zero (0/0 would leave t NaN forever).
        t += changeDuration > 0 ? Time::deltaTime / changeDuration : 1.0f;
        if (source) source->SetPitch(start + std::clamp(t, 0.0f, 1.0f) * (pitch - start));
        co_await NextFrame();
    }
}

void SoundManager::ShowSoundIcon(int picture) {
    (void)picture;
}

void SoundManager::ShowMusicIcon(int picture) {
    (void)picture;
}
