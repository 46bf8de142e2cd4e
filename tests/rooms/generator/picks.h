/*
 * Hands the generator's randomness to the test: each range question goes to a stored function, and
 * the factories answer with the low end, the high end or a seeded sequence.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "rooms/generator/room_random.h"

namespace lastwall {

// A random source whose answer to each range is chosen by the test.
class Picks : public RoomRandom {
public:
    using Rule = std::function<int(int from, int to)>;
    explicit Picks(Rule rule) : rule_(std::move(rule)) {}
    int Range(int from, int to) override { return rule_(from, to); }

    static Picks Lowest() {
        return Picks([](int from, int) { return from; });
    }
    static Picks Highest() {
        return Picks([](int, int to) { return to; });
    }
    // The function shares ownership of the seeded source, so copies of the returned object
    // continue one sequence.
    static Picks Seeded(uint32_t seed) {
        auto random = std::make_shared<SeededRoomRandom>(seed);
        return Picks([random](int from, int to) { return random->Range(from, to); });
    }

private:
    Rule rule_;
};

}  // namespace lastwall
