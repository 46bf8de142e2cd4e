#include "rooms/generator/room_random.h"

namespace lastwall {

int SeededRoomRandom::Range(int from, int to) {
    if (to <= from) return from;
    const uint64_t span = static_cast<uint64_t>(int64_t{to} - from) + 1;
    // Draws above the last whole multiple of the span are thrown away, so no value is favoured.
    const uint64_t limit = (uint64_t{1} << 32) - (uint64_t{1} << 32) % span;
    uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<int>(from + static_cast<int64_t>(draw % span));
}

}  // namespace lastwall
