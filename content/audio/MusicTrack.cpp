#include "content/audio/MusicTrack.h"

#include "content/audio/GameSounds.h"
#include "engine/audio/ClipCache.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define SKELMO_MUSIC_ON_MAIN_THREAD 1
#else
#include <chrono>
#include <future>
#endif

namespace MusicTrack {
namespace {
std::shared_ptr<const AudioClip> Make() {
    return ClipCache::Get(GameSounds::MUSIC, [] { return GameSounds::Synthesize(GameSounds::MUSIC); });
}

#ifdef SKELMO_MUSIC_ON_MAIN_THREAD
std::shared_ptr<const AudioClip>& Made() {
    static std::shared_ptr<const AudioClip> clip;
    return clip;
}
#else
// Process-wide and never reset: the clip depends on nothing but the recipe. At exit the future's destructor waits
// for a synthesis still running.
std::shared_future<std::shared_ptr<const AudioClip>>& Pending() {
    static std::shared_future<std::shared_ptr<const AudioClip>> pending;
    return pending;
}
#endif
} // namespace

#ifdef SKELMO_MUSIC_ON_MAIN_THREAD
void Begin() {
}

std::shared_ptr<const AudioClip> Ready() {
    return Made();
}

std::shared_ptr<const AudioClip> TryGet() {
    return Get();
}

std::shared_ptr<const AudioClip> Get() {
    if (!Made()) Made() = Make();
    return Made();
}
#else
void Begin() {
    if (!Pending().valid()) Pending() = std::async(std::launch::async, [] { return Make(); }).share();
}

std::shared_ptr<const AudioClip> Ready() {
    if (!Pending().valid() || Pending().wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    return Pending().get();
}

std::shared_ptr<const AudioClip> TryGet() {
    Begin();
    if (Pending().wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    return Pending().get();
}

std::shared_ptr<const AudioClip> Get() {
    Begin();
    return Pending().get();
}
#endif
} // namespace MusicTrack
