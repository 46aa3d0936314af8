#pragma once
// The music is the one slow clip (nearly all of the sound synthesis), so it is made off the path to the first frame:
// on a worker thread where the platform has threads, else on the main thread once the first frame is out. The
// sound manager's music source gets the clip when it is ready and starts then if the game asked it to play.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace MusicTrack {
// Starts making the music in the background where threads exist (no-op when started or ready).
void Begin();
// The music if it was made already, else null; never starts or does any work.
std::shared_ptr<const AudioClip> Ready();
// The music if it is ready, else null. Without threads the first call makes it here and returns it.
std::shared_ptr<const AudioClip> TryGet();
// The music, waiting for (or doing) the synthesis.
std::shared_ptr<const AudioClip> Get();
} // namespace MusicTrack
