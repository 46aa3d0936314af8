#pragma once
// Plays the game's music and sound effects and keeps the two player settings, sound effects on or off and music on or
// off, in the settings store, so that every mute decision is made here. It also glides the music's pitch over a short
// time: the music winds down to silence at game over and drops to half pitch during slow motion. The home screen's
// two icons follow the settings. Callers reach it through Instance and pass one of its sources:
//
//     if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundManager::Instance->coin);

#include <string_view>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/PictureId.h"
#include "game/toolkit/Callback.h"

class AudioSource;

class SoundManager : public Behaviour {
public:
    static inline ProcessWide<Ref<SoundManager>> Instance;
    // Process-wide, survive scene reloads; false until loaded by CheckSound/CheckMusic.
    static inline ProcessWide<bool> isSound = false;
    static inline ProcessWide<bool> isMusic = false;
    // Settings keys; each stores the mute flag (1 = off), the inverse of isSound/isMusic.
    static constexpr std::string_view IS_SOUND = "isSound";
    static constexpr std::string_view IS_MUSIC = "isMusic";

    // One source per sound, each holding its clip; set by the content.
    Ref<AudioSource> bgSound;
    Ref<AudioSource> button;
    Ref<AudioSource> coin;
    Ref<AudioSource> gameOver;
    Ref<AudioSource> shieldOpen;
    Ref<AudioSource> shieldHit;
    Ref<AudioSource> shoot;
    // A block shot to pieces.
    Ref<AudioSource> blockBreak;
    Ref<AudioSource> celebrate;
    Ref<AudioSource> notEnoughVC;
    Ref<AudioSource> popUp;

    // Picture ids for the home screen's sound and music icons.
    int soundOnSprite = PictureId::NONE;
    int soundOffSprite = PictureId::NONE;
    int musicOnSprite = PictureId::NONE;
    int musicOffSprite = PictureId::NONE;

    // Registers as Instance unless a live manager is registered.
    void Awake() override;

    // Loads the sound setting from the store into isSound and shows it on the home screen's sound icon.
    void CheckSound();
    // Loads the music setting from the store into isMusic and shows it on the home screen's music icon.
    void CheckMusic();
    // Flips the sound setting (flag, store, icon) and then calls isSoundOn with the new state (true = on).
    void ToggleSound(const Callback& isSoundOn);
    // Flips the music setting (flag, store, icon) and then calls isMusicOn with the new state (true = on).
    void ToggleMusic(const Callback& isMusicOn);

    // Plays the source from its start when sound is on and the source exists.
    void PlaySound(Ref<AudioSource> audio);
    // Plays the source when music is on and the source exists.
    void PlayMusic(Ref<AudioSource> audio);
    // Stops the source when music is on and the source exists.
    void StopMusic(Ref<AudioSource> audio);
    // When music is on, glides the source's pitch to pitch over changeDuration seconds of frame time and calls
    // done(true) one frame after reaching it; when music is off, does nothing and done is never called.
    void ChangeMusicPitch(Ref<AudioSource> source, float pitch, float changeDuration, Callback done);

private:
    Task PitchGlide(Ref<AudioSource> source, float pitch, float changeDuration, Callback done);
    void ShowSoundIcon(int picture);
    void ShowMusicIcon(int picture);
};
