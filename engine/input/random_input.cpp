/*
 * Writes a random play session as script text by rolling an action, its place and its length, then
 * stepping past it by a random gap until the frame limit is reached. All rolls come from one
 * seeded generator in a fixed order, so adding, removing or moving a roll changes the rest of the
 * script for the same seed.
 */
#include "engine/input/random_input.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// The top strip where the HUD and the pause button sit, in pixels.
constexpr int kTopStrip = 110;

// mt19937_64 is the same sequence everywhere; the standard's distributions are not, so numbers
// in a range are taken by remainder.
class Dice {
public:
    explicit Dice(uint64_t seed) : engine_(seed) {}
    // Both ends are included: Between(3, 45) adds a remainder of 0 to 42 to 3. High must not be
    // below low.
    int Between(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<uint64_t>(high - low + 1));
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace

std::string RandomInputScript(uint64_t seed, int frames, int screenWidth, int screenHeight) {
    Dice dice(seed);
    std::string script = "# random input, seed " + std::to_string(seed) + "\n";
    auto line = [&](int frame, const std::string& event) {
        script += std::to_string(frame) + " " + event + "\n";
    };
    auto point = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    // On a screen 720 high the field is rows 0 to 609 and the strip 610 to 719. The inner maximum
    // keeps the result at 0 or more on very low screens.
    const int fieldTop = std::max(screenHeight - kTopStrip, 1) - 1;
    int frame = 1;
    while (frame < frames) {
        const int kind = dice.Between(0, 99);
        const int x = dice.Between(0, screenWidth - 1);
        const int y = dice.Between(0, fieldTop);
        int length = 1;
        if (kind < 35) {
            line(frame, "tap " + point(x, y));
        } else if (kind < 50) {
            length = dice.Between(15, 240);
            line(frame, "hold " + point(x, y) + " " + std::to_string(length));
        } else if (kind < 62) {
            length = dice.Between(10, 60);
            const int toX = dice.Between(0, screenWidth - 1);
            const int toY = dice.Between(0, fieldTop);
            line(frame, "down " + point(x, y));
            // A drag of length 12 moves at steps 5 and 10 and goes up at 12.
            for (int step = 5; step < length; step += 5)
                line(frame + step,
                     "move " + point(x + (toX - x) * step / length, y + (toY - y) * step / length));
            line(frame + length, "up " + point(toX, toY));
        } else if (kind < 72) {
            line(frame, "tap " + point(x, dice.Between(fieldTop + 1, screenHeight - 1)));
        } else {
            line(frame, "press " + std::to_string(dice.Between(0, 63)));
        }
        // The gap keeps gestures apart: a tap on frame 10 is released on 11, and the next action
        // starts on 14 at the earliest.
        frame += length + dice.Between(3, 45);
    }
    return script;
}

}  // namespace engine
