/*
 * Compares angles between vectors with a table and follows a damped value frame by frame at 60
 * frames per second. The damping function keeps its speed in a variable that the caller owns and
 * passes back in. A new run therefore resets value and velocity together.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"

using engine::SmoothDamp;
using engine::Vec2;

TEST(Math, UnsignedAngleBetweenVectors) {
    struct Case {
        Vec2 a, b;
        float degrees;
    };
    // Swapped vectors give 90 both ways, as the angle has no sign, and a zero vector reads as 0
    // degrees.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90}, {{0, 1}, {1, 0}, 90}, {{1, 0}, {-1, 0}, 180}, {{2, 2}, {1, 0}, 45},
        {{0, 3}, {0, 1}, 0},  {{0, 0}, {1, 0}, 0},  {{1, 0}, {0, 0}, 0},    {{-1, -1}, {1, 0}, 135},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vec2::Angle(c.a, c.b), c.degrees, 1e-3f) << c.a.x << "," << c.a.y;
}

TEST(Math, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    float value = 0, velocity = 0;
    float previous = value;
    for (int frame = 0; frame < 60; ++frame) {
        value = SmoothDamp(value, 2.25f, velocity, 0.1f, 1 / 60.0f);
        EXPECT_GE(value, previous) << "frame " << frame;
        EXPECT_LE(value, 2.25f);
        previous = value;
    }
    EXPECT_NEAR(value, 2.25f, 1e-3f);
    // After 0.1 s (one smoothing time) a critically damped spring has covered about 60 %.
    value = 0, velocity = 0;
    // A critically damped spring of rate 2 / 0.1 s still has (1 + 2) * e^-2 = 0.41 of the way to
    // go after 0.1 s, hence 0.59.
    for (int frame = 0; frame < 6; ++frame) value = SmoothDamp(value, 1, velocity, 0.1f, 1 / 60.0f);
    EXPECT_NEAR(value, 0.59f, 0.03f);
    // Going down, a slower smoothing time lags behind.
    float fast = 1, slow = 1, vf = 0, vs = 0;
    for (int frame = 0; frame < 6; ++frame) {
        fast = SmoothDamp(fast, 0, vf, 0.1f, 1 / 60.0f);
        slow = SmoothDamp(slow, 0, vs, 0.2f, 1 / 60.0f);
    }
    EXPECT_LT(fast, slow);
    EXPECT_GE(fast, 0);
}
