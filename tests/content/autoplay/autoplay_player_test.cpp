#include "content/autoplay/autoplay_player.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "platform/time/local_clock.h"

using platform::LocalClock;

namespace {
// Seconds the local clock moves in `frames` frames of a scene with nothing to press.
double ClockSecondsOver(bool moveTestClock, int frames) {
    engine::Runtime runtime;
    auto front = std::make_unique<engine::HeadlessFrontEnd>();
    front->SetAutoplayer(std::make_unique<lastwall::content::AutoplayPlayer>(moveTestClock));
    runtime.SetFrontEnd(std::move(front));
    const auto start = LocalClock::Now();
    runtime.RunFrames(frames);
    const double moved = LocalClock::ElapsedSeconds(start, LocalClock::Now());
    LocalClock::UseSystemClock();
    return moved;
}
}  // namespace

TEST(AutoplayPlayer, WithNothingToPressAHeadlessRunMovesTheClockOnToWaitForEnergy) {
    // 1200 frames: 20 s of game time and 100 looks that find nothing, 10 s of clock each.
    EXPECT_NEAR(ClockSecondsOver(true, 1200), 20 + 100 * 10, 11);
    // A window run waits the real time.
    EXPECT_LT(ClockSecondsOver(false, 1200), 5);
}
