#pragma once

#include <cstdint>

namespace engine {

// The one random source of the program; seeded by the runtime (--seed), so runs repeat.
class Random {
public:
    static void InitState(uint64_t seed);
    // Whole numbers in [min, max): the maximum is excluded; min when max <= min.
    static int Range(int min, int max);
    // Floats in [min, max]: both ends included.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
};

}  // namespace engine
