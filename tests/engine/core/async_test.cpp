/*
 * Checks how work and results cross between threads and frames. Posted work and completions wait
 * in line until the runtime steps, so callers see no effect before the next frame; worker jobs run
 * on their own threads and hand their result back the same way. Workers outlive an inner runtime
 * and end with the last one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/engine.h"

using namespace engine;

TEST(MainThread, PostedWorkRunsAtTheStartOfALaterFrame) {
    Runtime runtime;
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    // Joined before the step, so the second post is surely waiting. The sum 1 + 10 shows that both
    // ran, once each.
    std::thread([&] { MainThread::Post([&] { ran += 10; }); }).join();
    runtime.Step();
    EXPECT_EQ(ran, 11);
}

TEST(Async, CompletionIsDeliveredOnTheMainThreadNeverInsideResolve) {
    Runtime runtime;
    AsyncSource<int> source;
    auto result = source.GetAsync();
    bool continued = false;
    result.Then([&] { continued = true; });
    source.Resolve(5);
    EXPECT_FALSE(result.IsDone());
    EXPECT_FALSE(continued);
    runtime.Step();
    EXPECT_TRUE(result.IsDone());
    EXPECT_TRUE(continued);
    EXPECT_EQ(result.Result(), 5);
    source.Fail("late");  // the first completion wins
    runtime.Step();
    EXPECT_FALSE(result.IsFailed());
}

TEST(Async, DelayWhenAnyAndAWorkerResultAwaitedByARoutine) {
    Runtime runtime;
    struct Host : Component {};
    auto* host = CreateObject("Host")->AddComponent<Host>();
    int winner = -1;
    int workerValue = 0;
    int finishedFrame = -1;
    // Takes references as parameters and captures nothing: the lambda object is gone after this
    // statement, while the routine runs on and keeps its parameters.
    host->StartCoroutine([](int& winner, int& workerValue, int& finishedFrame) -> Routine {
        AsyncSource<std::string> neverAnswers;
        auto first = WhenAny(neverAnswers.GetAsync(), Delay(0.5));
        co_await first;
        winner = first.Result();
        auto work = RunOnWorker<int>([] { return 6 * 7; });
        co_await work;
        workerValue = work.Result();
        finishedFrame = Time::frameCount();
    }(winner, workerValue, finishedFrame));
    // Headless frames take no real time, so give the worker thread wall-clock time to finish.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The deadline turns a result that never arrives into a failed test, not a hang.
    while (finishedFrame < 0 && std::chrono::steady_clock::now() < deadline) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(finishedFrame, 0);
    // WhenAny gives the index of the winner, and the delay is the second argument.
    EXPECT_EQ(winner, 1);
    EXPECT_EQ(workerValue, 42);
    // Half a second is 30 frames at 60 a second.
    EXPECT_GE(finishedFrame, 30);
}

TEST(Workers, TheLastRuntimesEndStopsAndJoinsTheWorkers) {
    std::atomic<bool> sawTheStop = false;
    {
        Runtime outer;
        {
            Runtime inner;
            RunOnWorker<int>([&] {
                while (!Workers::Stopping())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                sawTheStop = true;
                return 0;
            });
        }
        // The job is still looping here, since the outer runtime keeps the workers alive.
        EXPECT_FALSE(sawTheStop);
    }
    // Read straight after the scope closes, so it holds only if the runtime's end waited for the
    // job.
    EXPECT_TRUE(sawTheStop);
    EXPECT_FALSE(Workers::Stopping());
}
