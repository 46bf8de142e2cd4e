/*
 * Drives the game loop and holds the pointer to the current runtime. Run, RunFrames and RunUntil
 * decide how long to go on, and both Step forms end in Frame, which advances the clocks and then
 * calls the other parts in a fixed order. A quit request is only a flag that the loops read
 * between frames, so the frame under way finishes. Runtimes can nest and must be destroyed in
 * reverse order of creation.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/stop_signals.h"
#include "engine/core/workers.h"
#include "engine/detail/main_thread_queue.h"
#include "engine/detail/prefs_store.h"

namespace engine {

namespace {
Runtime* current = nullptr;
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      previous_(current),
      routines_(time_),
      registry_(time_, routines_),
      scenes_(registry_, time_, options_.sceneLoadSeconds) {
    current = this;
    Random::InitState(options_.seed);
    screen_.width = options_.screenWidth;
    screen_.height = options_.screenHeight;
    screen_.safeW = static_cast<float>(screen_.width);
    screen_.safeH = static_cast<float>(screen_.height);
    if (!options_.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options_.dataDir, error);
        if (error)
            Log::Error("Runtime:: cannot create data folder ", options_.dataDir, ": ",
                       error.message());
        detail::PrefsStore::Open((std::filesystem::path(options_.dataDir) / "prefs.json").string());
    } else {
        detail::PrefsStore::Open("");
    }
}

// Objects go first, while this runtime is still current and its routines still exist. The
// preferences are flushed after both are torn down, so values written on the way out are included.
Runtime::~Runtime() {
    registry_.DestroyAll(false);
    routines_.EndAll();
    detail::PrefsStore::Flush();
    detail::PrefsStore::Close();
    frontEnd_.reset();
    // The last runtime takes every worker thread with it: none outlives the game.
    if (!previous_) Workers::StopAll();
    current = previous_;
}

Runtime& Runtime::Current() {
    assert(current && "no engine runtime exists");
    return *current;
}

bool Runtime::HasCurrent() {
    return current != nullptr;
}

void Runtime::SetFrontEnd(std::unique_ptr<FrontEnd> frontEnd) {
    frontEnd_ = std::move(frontEnd);
}

void Runtime::AddPhysicsHook(std::function<void(float)> hook) {
    physicsHooks_.push_back(std::move(hook));
}

void Runtime::Step() {
    Frame(options_.fixedDt);
}

void Runtime::Step(double realSeconds) {
    Frame(realSeconds);
}

void Runtime::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

// The condition is tested before the limit, so one that already holds costs no frame and one that
// comes true on the last frame still counts.
bool Runtime::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    double end = time_.unscaledTime + maxSeconds;
    while (!done()) {
        if (time_.unscaledTime >= end || quitRequested_) return false;
        Step();
    }
    return true;
}

int Runtime::Run(int maxFrames) {
    using Clock = std::chrono::steady_clock;
    const StopSignals signals;
    auto last = Clock::now();
    for (int frame = 0; !quitRequested_ && (maxFrames < 0 || frame < maxFrames); ++frame) {
        if (options_.headless) {
            Step();
        } else {
            auto now = Clock::now();
            double real = std::chrono::duration<double>(now - last).count();
            last = now;
            // The first frame has no earlier one to measure from; its elapsed time would be almost
            // zero.
            Step(frame == 0 ? options_.fixedDt : real);
            if (time_.targetFrameRate > 0) {
                // Counted from the frame's start, so work is part of the budget: at 60 frames a
                // second, 5 ms of work leave about 11.7 ms of sleep.
                auto next = now + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(1.0 / time_.targetFrameRate));
                std::this_thread::sleep_until(next);
            }
        }
        if (frontEnd_ && frontEnd_->QuitRequested()) quitRequested_ = true;
        if (const int signal = StopSignals::Received()) {
            Log::Debug("Runtime:: signal ", signal, " received; the run ends");
            quitRequested_ = true;
        }
    }
    for (Component* c : Components(false)) c->OnApplicationQuit();
    // The last frame's flush came before the quit callbacks, so anything they stored needs this
    // one.
    detail::PrefsStore::Flush();
    return 0;
}

void Runtime::Frame(double realSeconds) {
    // The cap holds for the game clocks but not for realtime: with the default maximum, a 2 second
    // stall adds 2 to realtime and about 0.333 to unscaledTime, which bounds the physics steps to
    // catch up on.
    float dt = static_cast<float>(std::min<double>(realSeconds, time_.maximumDeltaTime));
    time_.frameCount++;
    time_.realtime += realSeconds;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;

    for (auto& work : detail::MainThreadQueue::TakeDue(time_.realtime)) work();
    scenes_.AdvanceLoads();
    PhysicsSteps();
    if (frontEnd_) frontEnd_->PollInput(*this);
    registry_.RunStarts();
    registry_.CallUpdates();
    routines_.ResumeWaiting();
    routines_.RunInvokes();
    registry_.CallLateUpdates();
    if (frontEnd_) frontEnd_->Draw(*this);
    routines_.ResumeAtEndOfFrame();
    registry_.DestroyPending();
    scenes_.ActivatePending();
    detail::PrefsStore::Flush();
}

void Runtime::PhysicsSteps() {
    const double step = time_.fixedDeltaTime;
    // The fixed clock chases the scaled one. With frames of 1/60 and a step of 0.02, the first
    // frame runs no step and the second, at 0.0333, runs one. The 1e-9 keeps rounding from
    // delaying a due step by a frame.
    while (time_.fixedTime + step <= time_.time + 1e-9) {
        time_.fixedTime += step;
        time_.inPhysicsStep = true;
        registry_.CallFixedUpdates();
        for (auto& hook : physicsHooks_) hook(time_.fixedDeltaTime);
        // Cleared before the routines resume, so Time::deltaTime gives them the frame's delta, not
        // the fixed step.
        time_.inPhysicsStep = false;
        routines_.ResumeAfterPhysicsStep();
    }
}

void Runtime::SendApplicationPause(bool paused) {
    for (Component* c : Components(false)) c->OnApplicationPause(paused);
}

void Runtime::SendApplicationFocus(bool focused) {
    for (Component* c : Components(false)) c->OnApplicationFocus(focused);
}

}  // namespace engine
