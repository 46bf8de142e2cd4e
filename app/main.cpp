#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "content/autoplay/autoplay_player.h"
#include "content/scenes/scene_registry.h"
#include "core/profile/player_profile.h"
#include "core/shell/command_line.h"
#include "engine/engine.h"
#include "engine/input/input_script.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/sdl/window_front_end.h"
#include "platform/services/services_settings.h"

int main(int argc, char** argv) {
    using namespace lastwall;
    auto parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "lastwall: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    LaunchOptions launch = parsed.options;
    if (launch.help) {
        std::cout << UsageText();
        return 0;
    }
    if (!launch.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::cerr << "lastwall: no display found (DISPLAY is not set).\n"
                     "Run it with --headless, or under a virtual display: xvfb-run -a lastwall\n";
        return 2;
    }

    std::error_code error;
    std::filesystem::create_directories(launch.dataDir, error);
    if (error) {
        std::cerr << "lastwall: cannot create the data folder " << launch.dataDir << ": "
                  << error.message() << "\n";
        return 1;
    }
    engine::Log::SetMinimumLevel(launch.logLevel);
    engine::Log::SetFile((std::filesystem::path(launch.dataDir) / "log.txt").string());

    engine::RuntimeOptions options;
    options.headless = launch.headless;
    options.dataDir = launch.dataDir;
    if (!launch.resourceDir.empty()) options.resourceDir = launch.resourceDir;
    options.seed = launch.seedGiven ? launch.seed : static_cast<uint64_t>(std::random_device{}());
    options.fixedDt = launch.fixedDt;
    engine::Runtime runtime(options);
    engine::Log::Debug("lastwall ", engine::Application::version(), " data folder ",
                       launch.dataDir);
    platform::ServicesSettings::Load(launch.dataDir);

    engine::InputTimeline script;
    if (!launch.input.empty() && !engine::LoadInputScript(launch.input, script)) return 2;
    if (launch.headless) {
        auto front = std::make_unique<engine::HeadlessFrontEnd>(std::move(script));
        if (!launch.screenshot.empty()) front->SetScreenshot(launch.screenshot, launch.frames);
        if (launch.autoplay) front->SetAutoplayer(std::make_unique<content::AutoplayPlayer>(true));
        runtime.SetFrontEnd(std::move(front));
    } else {
        engine::WindowOptions window;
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

    if (launch.level > 0) {
        PlayerProfile::levelPlaying = launch.level;
        launch.scene = PlayerProfile::NameSceneDefenceGame;
    }
    content::RegisterScenes(launch.scene);
    runtime.LoadSceneNow(runtime.SceneNameOf(0));
    int code = runtime.Run(launch.frames);
    engine::Log::SetFile("");
    return code;
}
