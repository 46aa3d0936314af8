#include "content/audio/SoundContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/audio/GameSounds.h"
#include "content/audio/MusicTrack.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/render/Pictures.h"
#include "engine/runtime/Engine.h"
#include "engine/tasks/Task.h"
#include "game/audio/SoundManager.h"

namespace {
// The effects are immutable and shared, so one synthesis serves every scene load of the process; the music comes
// from MusicTrack.
const std::vector<std::shared_ptr<const AudioClip>>& Clips() {
    static const std::vector<std::shared_ptr<const AudioClip>> clips = [] {
        std::vector<std::shared_ptr<const AudioClip>> list;
        for (std::string_view name : GameSounds::Names()) {
            if (name != GameSounds::MUSIC)
                list.push_back(ClipCache::Get(name, [name] { return GameSounds::Synthesize(name); }));
        }
        return list;
    }();
    return clips;
}

// Gives the music source its clip once the music is made; not before the second frame, so that the first one never
// waits for it. A source asked to play meanwhile starts when the clip arrives.
Task AttachMusic(Ref<AudioSource> source) {
    co_await NextFrame();
    co_await NextFrame();
    std::shared_ptr<const AudioClip> clip;
    while (!(clip = MusicTrack::TryGet()))
        co_await NextFrame();
    if (source) source->SetClip(std::move(clip));
}

// The icon's picture id; a placeholder keeps the id until the menus' art draws the real picture under this name.
int IconPicture(Engine& engine, std::string_view name) {
    return engine.GetPictures().Reserve(name);
}

Ref<AudioSource> AddSource(Engine& engine, GameObject& manager, std::string_view clipName, bool loop) {
    GameObject& object = engine.CreateObject(std::string(clipName), &manager.transform);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(GameSounds::Find(Clips(), clipName));
    source.SetLoop(loop);
    return source;
}
} // namespace

void BuildSoundManager(Engine& engine) {
    engine.BeginConstruction();
    GameObject& object = engine.CreateObject(std::string(SoundContent::OBJECT_NAME));
    auto& manager = object.AddComponent<SoundManager>();
    // Each source sits on a child named after its field.
    manager.bgSound = AddSource(engine, object, GameSounds::MUSIC, true);
    if (auto music = MusicTrack::Ready()) {
        manager.bgSound->SetClip(std::move(music));
    } else {
        MusicTrack::Begin();
        manager.StartTask(AttachMusic(manager.bgSound));
    }
    manager.button = AddSource(engine, object, "button", false);
    manager.coin = AddSource(engine, object, "coin", false);
    manager.gameOver = AddSource(engine, object, "gameOver", false);
    manager.shieldOpen = AddSource(engine, object, "shieldOpen", false);
    manager.shieldHit = AddSource(engine, object, "shieldHit", false);
    manager.shoot = AddSource(engine, object, "shoot", false);
    manager.blockBreak = AddSource(engine, object, "blockBreak", false);
    manager.celebrate = AddSource(engine, object, "celebrate", false);
    manager.notEnoughVC = AddSource(engine, object, "notEnoughVC", false);
    manager.popUp = AddSource(engine, object, "popUp", false);
    manager.soundOnSprite = IconPicture(engine, SoundContent::SOUND_ON_PICTURE);
    manager.soundOffSprite = IconPicture(engine, SoundContent::SOUND_OFF_PICTURE);
    manager.musicOnSprite = IconPicture(engine, SoundContent::MUSIC_ON_PICTURE);
    manager.musicOffSprite = IconPicture(engine, SoundContent::MUSIC_OFF_PICTURE);
    engine.EndConstruction();
}
