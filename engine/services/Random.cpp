#include "engine/services/Random.h"

#include <random>

#include "engine/base/ProcessWide.h"

namespace {
// Process-wide, so a fresh process (or a test that starts as one) draws the same sequence. Built on first
// use, so a draw made while other files are still being initialised finds it ready.
std::mt19937& Generator() {
    static ProcessWide<std::mt19937> generator{12345u};
    return generator;
}
} // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Our own mapping, not std::uniform_int_distribution, so a seed plays the same everywhere.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t draw = (static_cast<uint64_t>(Generator()()) * span) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(draw));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
}
