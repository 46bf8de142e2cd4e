#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/front_end.h"
#include "engine/core/object_registry.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_loader.h"
#include "engine/core/time_state.h"

namespace engine {

// The build's packaged resource folder.
const char* DefaultResourceDir();

struct RuntimeOptions {
    bool headless = true;
    // Persistent data folder; created when missing. Empty: no preference file is written.
    std::string dataDir;
    std::string resourceDir = DefaultResourceDir();
    uint64_t seed = 1;
    // Frame time of headless frames (Step()).
    double fixedDt = 1.0 / 60.0;
    // Real seconds an asynchronous scene load takes to reach 0.9.
    double sceneLoadSeconds = 0.5;
    int screenWidth = 1280;
    int screenHeight = 720;
};

// The engine's game loop: owns the objects, the routines and the scenes, and drives frames. One
// runtime is current at a time; the static facades (Time, SceneManager, Prefs, Resources,
// Application...) act on it.
//
// Order of one frame:
//   1. posted main-thread work and due timers
//   2. physics steps: per-step callbacks, the simulation, routines waiting for a physics step
//   3. input
//   4. first-frame callbacks (Start)
//   5. per-frame callbacks (Update)
//   6. routines waiting a frame, seconds or a condition; delayed calls
//   7. late per-frame callbacks (LateUpdate)
//   8. drawing
//   9. routines waiting for the end of the frame
//  10. deferred destruction, then a requested scene load
class Runtime {
public:
    using TimeState = engine::TimeState;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    const RuntimeOptions& options() const { return options_; }

    // One frame of `options.fixedDt` (headless), or of the given real seconds.
    void Step();
    void Step(double realSeconds);
    void RunFrames(int frames);
    // Steps frames until `done` holds or `maxSeconds` of unscaled time pass; true if it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    // The program's loop: frames until Application::Quit, the front end's quit, or `maxFrames`
    // (negative: no limit). Headless frames use fixedDt; window frames real time, paced to the
    // target frame rate. Returns the exit code.
    int Run(int maxFrames);

    void SetFrontEnd(std::unique_ptr<FrontEnd> frontEnd);
    FrontEnd* frontEnd() const { return frontEnd_.get(); }

    // Called with the fixed step on every physics step, after the per-step callbacks.
    void AddPhysicsHook(std::function<void(float)> hook);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    TimeState& time() { return time_; }

    struct ScreenState {
        int width = 1280, height = 720;
        float safeX = 0, safeY = 0, safeW = 1280, safeH = 720;
    };
    ScreenState& screen() { return screen_; }

    // The runtime's parts; the facades reach them through here.
    ObjectRegistry& registry() { return registry_; }
    RoutineScheduler& routines() { return routines_; }
    SceneLoader& scenes() { return scenes_; }

    // Shorthands for the program's start, the tools and the tests.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return registry_.objects(); }
    std::vector<Component*> Components(bool includeInactive) const {
        return registry_.Components(includeInactive);
    }
    size_t waitingRoutineCount() { return routines_.waitingCount(); }
    // Builds a scene at once, outside any frame: the program's first scene.
    void LoadSceneNow(const std::string& name) { scenes_.LoadNow(name); }
    std::string SceneNameOf(int buildIndex) const { return scenes_.NameOf(buildIndex); }

private:
    void Frame(double realSeconds);
    void PhysicsSteps();

    RuntimeOptions options_;
    Runtime* previous_;
    std::unique_ptr<FrontEnd> frontEnd_;
    TimeState time_;
    ScreenState screen_;
    bool quitRequested_ = false;
    std::vector<std::function<void(float)>> physicsHooks_;
    // In the order they rely on each other: destroying a component stops its routines, and a
    // scene load replaces the registry's objects.
    RoutineScheduler routines_;
    ObjectRegistry registry_;
    SceneLoader scenes_;
};

}  // namespace engine
