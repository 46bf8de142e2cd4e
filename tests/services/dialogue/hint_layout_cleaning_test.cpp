// Hint layouts from records: what the player does with numbers it cannot apply.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "services/dialogue/dialogue_records.h"

namespace lastwall {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// An active layout in which nothing needs cleaning, so a warning or a changed value in a case
// comes from what that case spoiled.
TutorPosition ActiveLayout() {
    TutorPosition layout;
    layout.active = true;
    layout.localScale = {1, 1, 1};
    layout.rotation = engine::Quat::Identity();
    layout.anchorMin = layout.anchorMax = layout.pivot = {0.5f, 0.5f};
    return layout;
}

// spoil breaks a valid layout before the cleaning and check looks at the same layout after it.
struct Case {
    const char* name;
    std::function<void(TutorPosition&)> spoil;
    std::function<void(const TutorPosition&)> check;
    const char* warning;  // none: the value is the designer's and stays
};

TEST(HintLayoutCleaning, UnusableNumbersReadZeroAndOthersStay) {
    const std::vector<Case> cases = {
        {"infinite position", [](TutorPosition& p) { p.anchoredPosition.x = kInf; },
         [](const TutorPosition& p) { EXPECT_EQ(p.anchoredPosition.x, 0); },
         "Dialogue 0_2 line 1 arrow: a number that is not finite reads 0"},
        {"NaN scale", [](TutorPosition& p) { p.localScale.y = kNaN; },
         [](const TutorPosition& p) { EXPECT_EQ(p.localScale.y, 0); },
         "Dialogue 0_2 line 1 arrow: a number that is not finite reads 0"},
        {"zero rotation",
         [](TutorPosition& p) {
             // A quaternion of length 0 cannot be normalised, so it has to be replaced by the
             // identity, whose w is 1.
             p.rotation = {0, 0, 0, 0};
         },
         [](const TutorPosition& p) { EXPECT_EQ(p.rotation.w, 1); },
         "Dialogue 0_2 line 1 arrow: a rotation of length 0 reads as no rotation"},
        {"NaN rotation",
         [](TutorPosition& p) {
             // The two steps follow one another: each NaN first reads 0, which leaves {0, 0, 0,
             // 0}, and that length of 0 then gives the identity.
             p.rotation = {kNaN, 0, 0, kNaN};
         },
         [](const TutorPosition& p) { EXPECT_EQ(p.rotation.w, 1); },
         "a rotation of length 0 reads as no rotation"},
        {"zero scale and anchors outside 0..1",
         [](TutorPosition& p) {
             // These numbers are finite and can be applied, so a scale of 0 and an anchor of 1.5
             // must come through unchanged.
             p.localScale = {0, 0, 0};
             p.anchorMax = {1.5f, -0.5f};
         },
         [](const TutorPosition& p) {
             EXPECT_EQ(p.localScale.x, 0);
             EXPECT_EQ(p.anchorMax.x, 1.5f);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogueMain record;
        record.levelDialogue = 0;
        record.id = 2;
        record.dialogueLines.resize(2);
        record.dialogueLines[1].tutorialArrowPosition = ActiveLayout();
        c.spoil(record.dialogueLines[1].tutorialArrowPosition);
        // A new capture for each case keeps the warnings of one from satisfying or failing the
        // next.
        engine::LogCapture log;
        CleanLayouts(record);
        c.check(record.dialogueLines[1].tutorialArrowPosition);
        // Without an expected warning, no warning that mentions a dialogue may appear at all.
        if (c.warning)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
        else
            EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Dialogue"));
    }
}

// The table gives a block mask no rotation, so an active one always comes with a rotation of 0.
TEST(HintLayoutCleaning, ABlockMaskReadsNoRotationWithoutAWarning) {
    DialogueMain record;
    record.dialogueLines.resize(1);
    // The mask exists once for the whole record and once per line, and both must be treated alike.
    for (TutorPosition* mask :
         {&record.tutorialBlockMask, &record.dialogueLines[0].tutorialBlockMaskPosition}) {
        *mask = ActiveLayout();
        mask->rotation = {0, 0, 0, 0};
    }
    engine::LogCapture log;
    CleanLayouts(record);
    EXPECT_EQ(record.tutorialBlockMask.rotation.w, 1);
    EXPECT_EQ(record.dialogueLines[0].tutorialBlockMaskPosition.rotation.w, 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Dialogue"));
}

// Default-built layouts stand in for fields absent from the text. They still get a usable
// rotation, but silently, since nobody wrote a wrong number.
TEST(HintLayoutCleaning, LayoutsMissingFromTheTextAreMadeSafeWithoutWarnings) {
    DialogueMain record;
    record.dialogueLines.resize(1);
    engine::LogCapture log;
    CleanLayouts(record);
    EXPECT_EQ(record.tutorialArrow.rotation.w, 1);
    EXPECT_EQ(record.dialogueLines[0].tutorialCursorPosition.rotation.w, 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Dialogue"));
}

}  // namespace
}  // namespace lastwall
