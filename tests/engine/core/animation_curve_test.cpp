/*
 * Checks curve evaluation between, on and outside keys, and the reading of hex colour text.
 * Expected curve values come from the cubic Hermite form, worked out by hand.
 */
#include "engine/core/animation_curve.h"

#include <gtest/gtest.h>

#include "engine/core/color_text.h"

using engine::AnimationCurve;
using engine::Color;

TEST(AnimationCurve, EasesBetweenItsKeysAndHoldsOutsideThem) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(ease.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3t² - 2t³
    EXPECT_FLOAT_EQ(ease.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(4), 1);
    // The slope is 4 / 2 = 2, so 0.5 gives 1. A curve without keys, below, gives 0.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

TEST(AnimationCurve, TangentsShapeTheSegmentAndKeysAreKeptInTimeOrder) {
    // Given in reverse on purpose: the key at time 0 must come first for a segment to be found.
    AnimationCurve curve({{2, 1, 0, 0}, {0, 0, 2, 2}});
    EXPECT_FLOAT_EQ(curve.keys().front().time, 0);
    // h10 · span · slope at t = 0.5: 0.125 · 2 · 2 over the flat ease's 0.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 0.5f + 0.5f);
    // Lands between the two keys, so the curve now passes through 5 at time 1.
    curve.AddKey({1, 5, 0, 0});
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
}

TEST(ColorText, HexTextGivesAColourAndBadTextKeepsTheOldOne) {
    Color c;
    ASSERT_TRUE(engine::TryParseHtmlString("#175CFF", c));
    EXPECT_NEAR(c.r, 0x17 / 255.0f, 1e-6f);
    EXPECT_NEAR(c.g, 0x5C / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(c.b, 1);
    EXPECT_FLOAT_EQ(c.a, 1);
    ASSERT_TRUE(engine::TryParseHtmlString("FF004B80", c));
    EXPECT_NEAR(c.a, 0x80 / 255.0f, 1e-6f);
    // Short form: each digit is doubled, so f0a reads as FF00AA.
    ASSERT_TRUE(engine::TryParseHtmlString("#f0a", c));
    EXPECT_EQ(c, (Color{1, 0, 0xAA / 255.0f, 1}));
    const Color before = c;
    // Wrong lengths and non-hex digits; "red" has a valid length but r is no hex digit.
    for (const char* bad : {"", "#12345", "#GG0000", "red", "#1234567"}) {
        EXPECT_FALSE(engine::TryParseHtmlString(bad, c)) << bad;
        EXPECT_EQ(c, before) << bad;
    }
}
