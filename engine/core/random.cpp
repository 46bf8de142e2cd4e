/*
 * Draws every number from one shared generator with a fixed default seed, so the order of calls
 * determines the results.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 source(12345);
    return source;
}
}  // namespace

void Random::InitState(uint64_t seed) {
    Engine().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits give every float step of [0, 1] including 1.
    uint64_t bits = Engine()() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
