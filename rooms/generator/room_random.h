#pragma once

#include <cstdint>
#include <random>

namespace lastwall {

// The seed of the room level import unless told otherwise.
inline constexpr uint32_t kDefaultRoomSeed = 1;

// The random source of the room level generator. Every pick is uniform and includes both ends.
class RoomRandom {
public:
    virtual ~RoomRandom() = default;
    // A whole number from `from` to `to`, both included; `from` when the range is empty.
    virtual int Range(int from, int to) = 0;
};

// One Mersenne twister for a whole import, drawn without the standard library's distributions
// (their results differ between libraries) so that a seed gives the same files everywhere.
class SeededRoomRandom : public RoomRandom {
public:
    explicit SeededRoomRandom(uint32_t seed) : engine_(seed) {}
    int Range(int from, int to) override;

private:
    std::mt19937 engine_;
};

}  // namespace lastwall
