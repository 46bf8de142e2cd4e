/*
 * Checks that RandomInputScript turns a seed into a repeatable script that the script reader
 * accepts without errors. Each script is compared with a second run, with the next seed and with a
 * longer run, then parsed by ReadInputScript. ShapeOf reads the same text on its own to collect
 * the verbs, the frame range and whether the points lie on the screen.
 */
#include "engine/input/random_input.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/input/input_script.h"
#include "support/log_capture.h"

using namespace engine;

namespace {
// The event words of the script's lines, and its lines' first frames.
struct Shape {
    std::set<std::string> verbs;
    // Stays -1 until the first event line is read, which is how ShapeOf knows that line.
    int firstFrame = -1;
    int lastStart = -1;
    bool inside = true;  // every point on a 1280 x 720 screen
};

Shape ShapeOf(const std::string& script) {
    Shape shape;
    std::istringstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with('#')) continue;
        std::istringstream words(line);
        int frame = 0;
        std::string verb;
        words >> frame >> verb;
        shape.verbs.insert(verb);
        if (shape.firstFrame < 0) shape.firstFrame = frame;
        // A move or an up continues a touch that has already begun and may fall after the frame
        // limit, so only lines that start something count here.
        if (verb != "move" && verb != "up") shape.lastStart = frame;
        // A press names a key and has no coordinates to check.
        if (verb != "press") {
            int x = 0, y = 0;
            words >> x >> y;
            shape.inside = shape.inside && x >= 0 && x < 1280 && y >= 0 && y < 720;
        }
    }
    return shape;
}
}  // namespace

TEST(RandomInput, ASeedGivesTheSameReadableTouchesEveryTime) {
    for (uint64_t seed : {0ull, 1ull, 5ull, 18446744073709551615ull}) {
        const std::string script = RandomInputScript(seed, 6000, 1280, 720);
        EXPECT_EQ(script, RandomInputScript(seed, 6000, 1280, 720)) << seed;
        // For the largest seed, seed + 1 wraps round to 0, so it is compared with the script of
        // seed 0.
        EXPECT_NE(script, RandomInputScript(seed + 1, 6000, 1280, 720)) << seed;
        // The first frames of a longer run are the same touches.
        EXPECT_TRUE(RandomInputScript(seed, 12000, 1280, 720).starts_with(script.substr(0, 2000)));

        LogCapture log;
        InputTimeline timeline;
        ReadInputScript(script, "random", timeline);
        EXPECT_EQ(log.Count("[error]"), 0) << seed;

        const Shape shape = ShapeOf(script);
        EXPECT_EQ(shape.verbs,
                  (std::set<std::string>{"tap", "hold", "down", "move", "up", "press"}))
            << seed;
        EXPECT_TRUE(shape.inside) << seed;
        EXPECT_GE(shape.firstFrame, 1);
        EXPECT_LT(shape.lastStart, 6000);
        EXPECT_GT(shape.lastStart, 5000) << "the touches go on to the end";
    }
}
