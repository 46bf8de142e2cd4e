// The developer scene of the services and the --scene road to it.
#include <gtest/gtest.h>

#include <fstream>

#include "content/scenes/scene_registry.h"
#include "engine/engine.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

using namespace engine;

// Checks the developer scene from two sides. The first test starts the engine in this process,
// registers the scenes under a name that does not exist and follows the fallback to the home
// scene. The second launches the game program twice with the same clicks, headless and in a
// window, and reads the events and the picture each run leaves.
TEST(ServicesTestScene, AnUnknownSceneNameListsTheScenesAndLoadsTheHomeScene) {
    lastwall::testing::TempDir data;
    // Made before the scenes are registered, since the error is logged during that call.
    LogCapture log;
    Runtime runtime({.dataDir = data.str()});
    lastwall::content::RegisterScenes("Nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Unknown scene \"Nowhere\"; the scenes are: Menu, Playing, AdsTest, "
                             "ServicesTest. Loading Menu."));
    runtime.LoadSceneNow("Start");
    EXPECT_TRUE(runtime.RunUntil([] { return SceneManager::GetActiveScene().name == "Menu"; }, 10));
    // The home scene holds the dialogue layer without the developer panel.
    EXPECT_EQ(GameObject::Find("/DevPanel"), nullptr);
    EXPECT_NE(GameObject::Find("/DialogueCanvas"), nullptr);
}

// Two dialogues on, then skip the second, in a headless run and in the window.
TEST(ServicesTestScene, ScriptedClicksPlayAndSkipTheOpeningTalk) {
    for (const std::string& prefix : {std::string(), lastwall::testing::XvfbPrefix()}) {
        SCOPED_TRACE(prefix.empty() ? "headless" : "window");
        lastwall::testing::GameRun run;
        const auto script = run.folder / "in.txt";
        // The unnamed stream closes at the end of this statement, so the script is on disk before
        // the run starts.
        std::ofstream(script) << "200 click /DevPanel/NextDialogue\n"
                                 "280 click /DevPanel/NextDialogue\n"
                                 "420 click /DialogueCanvas/DialoguePanel/SkipButton\n";
        const std::string args = std::string(prefix.empty() ? "--headless " : "") +
                                 "--scene ServicesTest --input " + script.string();
        ASSERT_EQ(run.Start(prefix, args, 520), 0) << run.Output();
        std::ifstream file(run.folder / "data" / "analytics.jsonl");
        std::vector<std::string> events;
        for (std::string line; std::getline(file, line);) events.push_back(line);
        ASSERT_EQ(events.size(), 3u) << run.Output();
        // A backward search from position 0 can match only at the start, so this tests the
        // beginning of the event and leaves the rest of the line open.
        EXPECT_EQ(events[1].rfind(
                      R"({"event":"qn3_SkipDialogue","parameters":{"qn_tutDialogueLine":"0",)", 0),
                  0u);
        EXPECT_EQ(
            events[2].rfind(
                R"({"event":"qn3_EndDialogue","parameters":{"qn_tutLevel":"0","qn_tutDialogueID":"1",)",
                0),
            0u);
        // This holds for both prefixes, so the headless run must leave a picture too.
        EXPECT_GE(lastwall::testing::DistinctColours(run.shot()), 16);
    }
}
