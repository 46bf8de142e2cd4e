/*
 * Turns the command line into a configured engine run and returns its exit code. Options are
 * checked first, then the data folder, log, runtime and input script are set up, and the script
 * moves into either a headless or a windowed front end before the scenes are registered and the
 * loop starts. The order matters: the log file lives in the data folder, and the scene table needs
 * the final scene choice. Exit code 2 means unusable options, display, resources or input script,
 * 1 a folder, file or window that failed, 3 an unfinished level.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "content/autoplay/autoplay_player.h"
#include "content/scenes/scene_registry.h"
#include "core/profile/player_profile.h"
#include "core/shell/command_line.h"
#include "core/shell/packaged_resources.h"
#include "core/shell/quit_after_level.h"
#include "engine/engine.h"
#include "engine/input/input_script.h"
#include "engine/input/random_input.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/sdl/window_front_end.h"
#include "platform/services/services_settings.h"

namespace {
// Random touches for the whole run (an hour of frames when the run has no end), also written to
// random_input.txt in the data folder so that `--input` replays them.
bool AddRandomInput(const lastwall::LaunchOptions& launch, const engine::RuntimeOptions& options,
                    engine::InputTimeline& script) {
    // A negative frame count means a run without end, so the script gets 60 * 60 * 60 = 216000
    // frames; 0 is a real count and is kept.
    const int frames = launch.frames >= 0 ? launch.frames : 60 * 60 * 60;
    const std::string text = engine::RandomInputScript(launch.randomInputSeed, frames,
                                                       options.screenWidth, options.screenHeight);
    const auto file = std::filesystem::path(launch.dataDir) / "random_input.txt";
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Writing to a stream that failed to open leaves it failed, so this test also covers the open.
    if (!out) {
        std::cerr << "lastwall: cannot write " << file << "\n";
        return false;
    }
    // Parses the very text that was written, into the timeline that --input also fills, so a
    // replay starts from the same script.
    engine::ReadInputScript(text, file.string(), script);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace lastwall;
    auto parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "lastwall: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    LaunchOptions launch = parsed.options;
    // Answered before the display test and before the data folder is made, so help works on a
    // machine without a display.
    if (launch.help) {
        std::cout << UsageText();
        return 0;
    }
    if (!launch.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::cerr << "lastwall: no display found (DISPLAY is not set).\n"
                     "Run it with --headless, or under a virtual display: xvfb-run -a lastwall\n";
        return 2;
    }

    // The error_code overload reports failure without throwing, and a folder that already exists
    // is not an error.
    std::error_code error;
    std::filesystem::create_directories(launch.dataDir, error);
    if (error) {
        std::cerr << "lastwall: cannot create the data folder " << launch.dataDir << ": "
                  << error.message() << "\n";
        return 1;
    }
    engine::Log::SetMinimumLevel(launch.logLevel);
    engine::Log::SetStderrLevel(TerminalLogLevel(launch));
    engine::Log::SetFile((std::filesystem::path(launch.dataDir) / "log.txt").string());

    engine::RuntimeOptions options;
    options.headless = launch.headless;
    options.dataDir = launch.dataDir;
    if (!launch.resourceDir.empty()) options.resourceDir = launch.resourceDir;
    if (const std::string missing = MissingPackagedResource(options.resourceDir);
        !missing.empty()) {
        engine::Log::Error("lastwall: ", options.resourceDir,
                           " is not a packaged resource folder (", missing,
                           " is missing); give --resources the resources/ folder of a build");
        engine::Log::SetFile("");
        return 2;
    }
    // The seedGiven flag decides, not the seed's value, so a seed of 0 can be asked for; otherwise
    // one is drawn from the system.
    options.seed = launch.seedGiven ? launch.seed : static_cast<uint64_t>(std::random_device{}());
    options.fixedDt = launch.fixedDt;
    engine::Runtime runtime(options);
    engine::Log::Debug("lastwall ", engine::Application::version(), " data folder ",
                       launch.dataDir);
    platform::ServicesSettings::Load(launch.dataDir);

    engine::InputTimeline script;
    if (!launch.input.empty() && !engine::LoadInputScript(launch.input, script)) return 2;
    if (launch.randomInput && !AddRandomInput(launch, options, script)) return 1;
    if (launch.headless) {
        auto front = std::make_unique<engine::HeadlessFrontEnd>(std::move(script));
        if (!launch.screenshot.empty()) front->SetScreenshot(launch.screenshot, launch.frames);
        if (launch.autoplay) front->SetAutoplayer(std::make_unique<content::AutoplayPlayer>(true));
        runtime.SetFrontEnd(std::move(front));
    } else {
        engine::WindowOptions window;
        window.windowWidth = launch.windowWidth;
        window.windowHeight = launch.windowHeight;
        window.screenshotFile = launch.screenshot;
        window.screenshotFrame = launch.frames;
        window.script = std::move(script);
        if (launch.autoplay) window.autoplayer = std::make_shared<content::AutoplayPlayer>(false);
        auto front = engine::WindowFrontEnd::Create(window);
        if (!front) {
            std::cerr << "lastwall: cannot open the game window (see the log above); "
                         "run it with --headless to play without one\n";
            return 1;
        }
        runtime.SetFrontEnd(std::move(front));
    }

    // A level above 0 overrides the scene option, and has to do so before RegisterScenes reads
    // launch.scene.
    if (launch.level > 0) {
        PlayerProfile::levelPlaying = launch.level;
        launch.scene = PlayerProfile::NameSceneDefenceGame;
    }
    content::RegisterScenes(launch.scene);
    runtime.LoadSceneNow(runtime.SceneNameOf(0));
    if (launch.quitAfterLevel) QuitAfterLevel::Install();
    int code = runtime.Run(launch.frames);
    // Code 3 replaces whatever Run returned, so a script can tell an unfinished level from a
    // finished one.
    if (launch.quitAfterLevel && !QuitAfterLevel::HasQuit()) {
        if (launch.frames >= 0)
            engine::Log::Error("lastwall: the level is not over after ", launch.frames,
                               " frames (--quit-after-level)");
        else
            engine::Log::Error(
                "lastwall: the run ended before the level was over "
                "(--quit-after-level)");
        code = 3;
    }
    engine::Log::SetFile("");
    return code;
}
