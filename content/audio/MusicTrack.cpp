#include "content/audio/MusicTrack.h"

#include "content/audio/GameSounds.h"
#include "engine/audio/ClipCache.h"
#include "engine/tasks/Background.h"

namespace MusicTrack {
namespace {
std::shared_ptr<const AudioClip> Make() {
    return ClipCache::Get(GameSounds::MUSIC, [] { return GameSounds::Synthesize(GameSounds::MUSIC); });
}

// Process-wide and never reset: the clip depends on nothing but the recipe.
BackgroundJob<std::shared_ptr<const AudioClip>>& Job() {
    static BackgroundJob<std::shared_ptr<const AudioClip>> job(Make);
    return job;
}
} // namespace

void Begin() {
    Job().Start();
}

std::shared_ptr<const AudioClip> Ready() {
    return Job().Ready();
}

std::shared_ptr<const AudioClip> TryGet() {
    return Job().TryGet();
}

std::shared_ptr<const AudioClip> Get() {
    return Job().Get();
}
} // namespace MusicTrack
