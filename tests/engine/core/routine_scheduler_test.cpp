/*
 * Starts routines, delayed calls and event handlers and checks in which frame, and in what order,
 * they go on. Starting a routine runs it to its first wait inside the call; from then on the
 * runtime's steps resume it. Routines report through references to the test's local variables.
 * Every routine and delayed call belongs to a host component, and what happens to the host decides
 * whether it continues.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it gives routines and delayed calls an owner that can be
// deactivated or destroyed.
struct Host : Component {};

Host* MakeHost() {
    return CreateObject("Host")->AddComponent<Host>();
}

}  // namespace

// Frame in which a routine waiting `wait` resumes, at 60 frames per second.
struct TimingCase {
    const char* name;
    float timeScale;
    int expectedFrame;  // -1: never within the run
};

class RoutineTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(RoutineTiming, ScaledSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    const auto& c = GetParam();
    Runtime runtime;
    auto* host = MakeHost();
    // A value of -1 remains if the routine is not resumed, which is what the paused case expects.
    int scaledFrame = -1, realFrame = -1;
    // The routine lambdas capture nothing and take what they need as parameters. A coroutine keeps
    // its parameters in its own frame, while captures live in the lambda object, which is gone
    // once this statement ends.
    host->StartCoroutine([](int& out) -> Routine {
        co_await WaitForSeconds{1.0f};
        out = Time::frameCount();
    }(scaledFrame));
    host->StartCoroutine([](int& out) -> Routine {
        co_await WaitForSecondsRealtime{1.0f};
        out = Time::frameCount();
    }(realFrame));
    // Set after both waits have begun and still obeyed: at scale 2 each frame adds 1/30 s, so the
    // scaled second is full at frame 30, while the real one takes 60 frames.
    Time::SetTimeScale(c.timeScale);
    runtime.RunFrames(200);
    EXPECT_EQ(scaledFrame, c.expectedFrame);
    EXPECT_EQ(realFrame, 60);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineTiming,
                         ::testing::Values(TimingCase{"normal", 1.0f, 60},
                                           TimingCase{"double", 2.0f, 30},
                                           TimingCase{"paused", 0.0f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Routines, RunToTheirFirstWaitAtOnceAndResumeInFrameOrder) {
    Runtime runtime;
    auto* host = MakeHost();
    std::vector<std::string> log;
    host->StartCoroutine([](std::vector<std::string>& log) -> Routine {
        log.push_back("start@" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        log.push_back("next@" + std::to_string(Time::frameCount()));
        // NextFrame resumes in the middle of frame 1, so the end of that same frame is still
        // ahead. The next physics step after it belongs to frame 2.
        co_await EndOfFrame{};
        log.push_back("end@" + std::to_string(Time::frameCount()));
        co_await NextPhysicsStep{};
        log.push_back("physics@" + std::to_string(Time::frameCount()));
        bool flag = false;
        Time::SetTimeScale(1);
        // Awaiting a routine holds the outer one until the inner one is done, so flag stays alive
        // and has been set when it is read.
        co_await [](bool& flag) -> Routine {
            co_await NextFrame{};
            flag = true;
        }(flag);
        log.push_back(std::string("nested done ") + (flag ? "yes" : "no"));
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start@0"}));
    runtime.RunFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"start@0", "next@1", "end@1", "physics@2",
                                             "nested done yes"}));
}

TEST(Routines, WaitUntilChecksEachLaterFrame) {
    Runtime runtime;
    auto* host = MakeHost();
    int value = 0, doneAt = -1;
    host->StartCoroutine([](int& value, int& doneAt) -> Routine {
        co_await WaitUntil{[&value] { return value >= 3; }};
        doneAt = Time::frameCount();
    }(value, doneAt));
    for (int i = 0; i < 5; ++i) {
        // Raised before each step, so the condition sees 1, 2 and 3 in frames 1, 2 and 3 and the
        // routine ends in the third.
        ++value;
        runtime.Step();
    }
    EXPECT_EQ(doneAt, 3);
}

TEST(Routines, StopWhenStoppedDeactivatedOrDestroyed) {
    Runtime runtime;
    int ticks[3] = {0, 0, 0};
    // Never ends by itself, so the waiting count can only fall to 0 if all three ways of stopping
    // work.
    auto forever = [](int& ticks) -> Routine {
        while (true) {
            co_await NextFrame{};
            ++ticks;
        }
    };
    auto* a = MakeHost();
    auto* b = MakeHost();
    auto* c = MakeHost();
    Coroutine stopped = a->StartCoroutine(forever(ticks[0]));
    b->StartCoroutine(forever(ticks[1]));
    c->StartCoroutine(forever(ticks[2]));
    runtime.RunFrames(2);
    a->StopCoroutine(stopped);
    b->gameObject()->SetActive(false);
    Destroy(c->gameObject());
    runtime.RunFrames(5);
    EXPECT_EQ(ticks[0], 2);
    EXPECT_EQ(ticks[1], 2);
    EXPECT_EQ(ticks[2], 3);  // destruction waits for the end of the frame
    EXPECT_EQ(runtime.waitingRoutineCount(), 0u);
    // A deactivated host cannot start routines.
    LogCapture log;
    // The refused routine comes back as an empty coroutine, which reads as false.
    EXPECT_FALSE(b->StartCoroutine(forever(ticks[1])));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST(Routines, ARoutineCanStopAllRoutinesOfItsOwnHost) {
    Runtime runtime;
    auto* host = MakeHost();
    int after = 0;
    host->StartCoroutine([](Host* host, int& after) -> Routine {
        co_await NextFrame{};
        // This also stops the routine that makes the call. It runs on to its next wait and is not
        // resumed from there, so after stays 0.
        host->StopAllCoroutines();
        co_await NextFrame{};
        ++after;
    }(host, after));
    runtime.RunFrames(4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(runtime.waitingRoutineCount(), 0u);
}

TEST(Routines, AnExceptionEndsTheRoutineWithAnErrorLine) {
    Runtime runtime;
    LogCapture log;
    MakeHost()->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        // Thrown after the first wait, so it arises inside RunFrames rather than in
        // StartCoroutine. It ends this routine alone and does not reach the test.
        throw std::runtime_error("boom");
    }());
    runtime.RunFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(runtime.waitingRoutineCount(), 0u);
}

TEST(DelayedCalls, FireAfterTheirDelayRepeatAndCancelByName) {
    Runtime runtime;
    auto* host = MakeHost();
    int once = 0, repeated = 0;
    host->Invoke("Once", 0.5f, [&] { ++once; });
    host->InvokeRepeating("Tick", 0.1f, 0.25f, [&] { ++repeated; });
    EXPECT_TRUE(host->IsInvoking("Once"));
    // After 29 frames 0.483 s have passed; the next one completes the 0.5 s.
    runtime.RunFrames(29);
    EXPECT_EQ(once, 0);
    runtime.Step();
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(host->IsInvoking("Once"));
    runtime.RunFrames(30);  // one second: 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(repeated, 4);
    host->CancelInvoke("Tick");
    // Without a name this asks for any pending call: Once has fired and Tick has just been
    // cancelled.
    EXPECT_FALSE(host->IsInvoking());
    runtime.RunFrames(60);
    EXPECT_EQ(repeated, 4);
    // Paused time holds delayed calls.
    host->Invoke("Paused", 0.1f, [&] { ++once; });
    Time::SetTimeScale(0);
    runtime.RunFrames(60);
    EXPECT_EQ(once, 1);
}

TEST(Events, HandlersMayBeAddedAndRemovedDuringARaise) {
    Event<int, int> changed;
    std::vector<std::string> seen;
    // Declared ahead of the first handler, which holds a reference to it; the real value is known
    // only after the second Add.
    Event<int, int>::Id second = 0;
    changed.Add([&](int a, int b) {
        seen.push_back("first " + std::to_string(a) + "->" + std::to_string(b));
        changed.Remove(second);
        changed.Add([&](int, int) { seen.push_back("late"); });
    });
    second = changed.Add([&](int, int) { seen.push_back("second"); });
    EXPECT_EQ(changed.HandlerCount(), 2u);
    // A raise goes through the handlers that were there when it began: the removed second one
    // still gets this call, and the late one does not. The count stays at 2, one removed and one
    // added.
    changed(10, 25);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 10->25", "second"}));
    EXPECT_EQ(changed.HandlerCount(), 2u);
    // Only the address matters, as a tag for RemoveOwner; the value is never read.
    int owner;
    changed.Add([](int, int) {}, &owner);
    changed.RemoveOwner(&owner);
    EXPECT_EQ(changed.HandlerCount(), 2u);
}

// A routine that stops every routine of its host (itself included) and starts the next one, as a
// handler run from a routine does when it starts the next dialogue: it ends at that point, the
// new routine runs, and the others waiting on the host never resume.
TEST(RoutineStop, ARoutineMayStopItsHostsRoutinesAndStartTheNext) {
    Runtime runtime;
    auto* host = MakeHost();
    std::vector<std::string> seen;
    host->StartCoroutine([](std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        out.push_back("other resumed");
    }(seen));
    host->StartCoroutine([](Host* h, std::vector<std::string>& out) -> Routine {
        // Shorter than one frame of 1/60 s, so it is due in frame 1, like the wait of the other
        // routine.
        co_await WaitForSeconds{0.01f};
        h->StopAllCoroutines();
        // Started after the stop, so the stop does not touch it. It runs to its first wait inside
        // this call, which puts "next started" ahead of "stopper ran on".
        h->StartCoroutine([](std::vector<std::string>& o) -> Routine {
            o.push_back("next started");
            co_await NextFrame{};
            o.push_back("next resumed");
        }(out));
        out.push_back("stopper ran on");
        co_await NextFrame{};
        out.push_back("stopper resumed");
    }(host, seen));
    runtime.RunFrames(5);
    // The timer is due before the frame waiters of the same frame, so "other" never resumes.
    EXPECT_EQ(seen, (std::vector<std::string>{"next started", "stopper ran on", "next resumed"}));
}

// A stop must reach a routine that the same resume pass has already taken up: routine A's step
// stops routine B, and both are due in that pass.
struct SamePassCase {
    const char* name;
    bool timers;   // both wait seconds (B due a little after A) instead of a frame
    bool stopAll;  // A stops every routine of B's host instead of B alone
};

class RoutineStopInPass : public ::testing::TestWithParam<SamePassCase> {};

// Lets one test body cover both kinds of wait; a frame wait ignores the seconds. As a routine of
// its own it also puts the wait one level below the routine that gets stopped.
Routine WaitOne(bool timers, float seconds) {
    if (timers)
        co_await WaitForSeconds{seconds};
    else
        co_await NextFrame{};
}

TEST_P(RoutineStopInPass, TheStoppedRoutineDoesNotRunAgain) {
    const auto& c = GetParam();
    Runtime runtime;
    Host* hostA = MakeHost();
    Host* hostB = MakeHost();
    // Still empty when A's routine takes a reference to it. It is filled in below, before the
    // first step, and A reads it only after its wait.
    Coroutine b;
    int bSteps = 0;
    hostA->StartCoroutine([](SamePassCase c, Host* hostB, Coroutine& b) -> Routine {
        // At 60 frames per second 0.49 s and 0.5 s are both reached in frame 30, so the two timers
        // fall due in one pass, with A's first. For frame waits the order of starting puts A
        // first.
        co_await WaitOne(c.timers, 0.49f);
        if (c.stopAll)
            hostB->StopAllCoroutines();
        else
            hostB->StopCoroutine(b);
    }(c, hostB, b));
    b = hostB->StartCoroutine([](bool timers, int& steps) -> Routine {
        co_await WaitOne(timers, 0.5f);
        ++steps;
    }(c.timers, bSteps));
    runtime.RunFrames(40);
    EXPECT_EQ(bSteps, 0);
    // B was waiting inside the nested WaitOne, so a count of 0 shows that the inner routine has
    // gone as well.
    EXPECT_EQ(runtime.waitingRoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Passes, RoutineStopInPass,
                         ::testing::Values(SamePassCase{"frameOne", false, false},
                                           SamePassCase{"frameAll", false, true},
                                           SamePassCase{"timerOne", true, false},
                                           SamePassCase{"timerAll", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });
