#pragma once
// Builds the scene's sound manager: one object carrying the manager and an audio source per sound, each holding its
// synthesized clip, plus the ids of the four icon pictures. The clips are synthesized once per process and shared by
// every scene load. The icon pictures are drawn by the menus' art under the names below; whichever side runs first
// reserves the id, and a later Pictures::Add under the same name replaces the picture while keeping it.

#include <string_view>

class Engine;

namespace SoundContent {
// Name of the sound manager's object.
constexpr std::string_view OBJECT_NAME = "SoundManager";
// Picture names of the home screen's sound and music icons.
constexpr std::string_view SOUND_ON_PICTURE = "soundOnSprite";
constexpr std::string_view SOUND_OFF_PICTURE = "soundOffSprite";
constexpr std::string_view MUSIC_ON_PICTURE = "musicOnSprite";
constexpr std::string_view MUSIC_OFF_PICTURE = "musicOffSprite";
} // namespace SoundContent

// Creates the sound manager object, its sources and their clips in the scene being built.
void BuildSoundManager(Engine& engine);
