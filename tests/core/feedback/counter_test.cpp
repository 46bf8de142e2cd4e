#include "core/feedback/counter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/text.h"

using lastwall::Counter;

namespace {

// A label in a running scene at four frames a second (quarter seconds keep the counts exact),
// one frame already past so frames have time.
class CountUp : public ::testing::Test {
protected:
    CountUp() : runtime(Options()) {
        label = engine::CreateObject("CoinsText")->AddComponent<engine::Text>();
        label->SetText("start");
        runtime.Step();
    }
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.fixedDt = 0.25;
        return options;
    }

    // The label's text now and after each following frame until the count ends.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown{label->text()};
        for (int frame = 0; frame < 100 && Counting(); ++frame) {
            runtime.Step();
            shown.push_back(label->text());
        }
        return shown;
    }
    bool Counting() { return runtime.waitingRoutineCount() > 0; }

    engine::Runtime runtime;
    engine::Text* label = nullptr;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(CountUp, CountsUpInWholeValuesAndSettlesOnTheFinalValue) {
    engine::LogCapture log;
    // 83.3 a second, 20.8 a frame; the first step runs at once with the last frame's time.
    Counter::IncrementCounter(label, 0, 100, 1.2f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug,
                             "CountRoutine startCounterValue=0  finalCounterValue=100"));
    // The last increment passes 100 and shows for one frame.
    EXPECT_EQ(Shown(), (Texts{"20", "41", "62", "83", "104", "100"}));

    Counter::IncrementCounter(label, 0, 1000000, 1);
    // Reaching the final value exactly shows it once as a step, then once as the end.
    EXPECT_EQ(Shown(), (Texts{"250,000", "500,000", "750,000", "1,000,000", "1,000,000"}));
}

TEST_F(CountUp, CountsDownAndEndsOnTheFinalValue) {
    // 138.9 a frame, rounded down, so the overshoot reads -56.
    Counter::IncrementCounter(label, 500, 0, 0.9f);
    EXPECT_EQ(Shown(), (Texts{"361", "222", "83", "-56", "0"}));
}

TEST_F(CountUp, StandsStillWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0);
    runtime.Step();  // frames take the new scale from the next one on
    Counter::IncrementCounter(label, 1000, 2000, 1);
    for (int frame = 0; frame < 20; ++frame) {
        runtime.Step();
        EXPECT_EQ(label->text(), "1,000");
    }
    EXPECT_TRUE(Counting());

    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Shown(), (Texts{"1,000", "1,250", "1,500", "1,750", "2,000", "2,000"}));
}

TEST_F(CountUp, ShowsTheFinalValueAtOnceWithoutCounting) {
    struct Case {
        const char* name;
        bool active;
        bool enabled;
        float start, final, seconds;
    };
    const Case cases[] = {{"inactive object", false, true, 0, 1234567, 1},
                          {"disabled label", true, false, 0, 1234567, 1},
                          {"no time", true, true, 0, 1234567, 0},
                          {"negative time", true, true, 0, 1234567, -1},
                          {"same values", true, true, 1234567, 1234567, 1}};
    for (const auto& c : cases) {
        label->gameObject()->SetActive(c.active);
        label->SetEnabled(c.enabled);
        label->SetText("start");
        Counter::IncrementCounter(label, c.start, c.final, c.seconds);
        EXPECT_EQ(label->text(), "1,234,567") << c.name;
        EXPECT_FALSE(Counting()) << c.name;
    }
}

TEST_F(CountUp, TheShortFormCountsInMagnitudeLetters) {
    Counter::IncrementCounterAlphabet(label, 100000, 200000, 1);
    EXPECT_EQ(Shown(), (Texts{"125.0K", "150.0K", "175.0K", "200.0K", "200.0K"}));

    label->gameObject()->SetActive(false);
    Counter::IncrementCounterAlphabet(label, 0, 999999, 1);
    EXPECT_EQ(label->text(), "1000.K");
}

TEST_F(CountUp, HidingTheLabelStopsTheCount) {
    Counter::IncrementCounter(label, 0, 100, 1);
    runtime.Step();
    label->gameObject()->SetActive(false);
    EXPECT_FALSE(Counting());
}
