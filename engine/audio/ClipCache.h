#pragma once
// Synthesized clips through the cache of generated data (GeneratedCache): a clip with a valid entry is read, any
// other is made and stored. The entry holds the clip as the mixer keeps it (its sample type and all), so a clip read
// back is the very clip the synthesis makes.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace ClipCache {
// The clip stored under the key (its name and whatever else the synthesis depends on), else make()'s result, stored
// under the key. Without an active cache, make()'s result.
std::shared_ptr<const AudioClip> Get(std::string_view key,
                                     const std::function<std::shared_ptr<const AudioClip>()>& make);
} // namespace ClipCache
