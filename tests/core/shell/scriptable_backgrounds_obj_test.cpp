/*
 * Looks up the background for a level in lists with separate, overlapping, too short and no
 * ranges.
 */
#include "core/shell/scriptable_backgrounds_obj.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using lastwall::ScriptableBackgroundsObj;

TEST(Backgrounds, FirstMatchingRangeElseTheLastWithAnError) {
    ScriptableBackgroundsObj both;
    both.backgroundList = {{"Sprites/bg_field", 1, 5}, {"Sprites/bg_city", 6, 10}};
    ScriptableBackgroundsObj overlapping;
    overlapping.backgroundList = {{"Sprites/bg_field", 1, 8}, {"Sprites/bg_city", 6, 10}};
    ScriptableBackgroundsObj firstOnly;
    firstOnly.backgroundList = {{"Sprites/bg_field", 1, 5}};

    EXPECT_EQ(both.GetBackground(7)->backgroundSprite, "Sprites/bg_city");
    // Level 7 lies in both 1 to 8 and 6 to 10, so the order of the list decides.
    EXPECT_EQ(overlapping.GetBackground(7)->backgroundSprite, "Sprites/bg_field");
    engine::LogCapture log;
    EXPECT_EQ(firstOnly.GetBackground(7)->backgroundSprite, "Sprites/bg_field");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "No Background for this level Return last = Sprites/bg_field"));
    // An empty list has no last entry to fall back on, so the result is null and a caller must
    // allow for that.
    EXPECT_EQ(ScriptableBackgroundsObj{}.GetBackground(1), nullptr);
}
