#include "game/audio/SoundManager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/store/Prefs.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Image.h"
#include "game/screens/UIHome.h"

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

void SoundManager::ToggleSound(const Callback& isSoundOn) {
    isSound = !isSound;
    Prefs::SetInt(IS_SOUND, isSound ? 0 : 1);
    ShowSoundIcon(isSound ? soundOnSprite : soundOffSprite);
    Invoke(isSoundOn, isSound);
}

void SoundManager::ToggleMusic(const Callback& isMusicOn) {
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
    // Without a source the glide still runs its course and calls done, so the caller's follow-up still happens.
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

// Without a home screen (or its icon) only the flag and the store change; the next CheckSound fixes the icon.
void SoundManager::ShowSoundIcon(int picture) {
    if (UIHome::Instance && UIHome::Instance->UISound) UIHome::Instance->UISound->picture = picture;
}

void SoundManager::ShowMusicIcon(int picture) {
    if (UIHome::Instance && UIHome::Instance->UIMusic) UIHome::Instance->UIMusic->picture = picture;
}
