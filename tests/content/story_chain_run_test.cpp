// The story chain and the shooting hint in the developer scene, as a player's run shows them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

// Plays two scripted runs of the developer scene and checks what they leave behind. The headless
// one must log the story and then the meeting, each started, skipped and ended in that order, and
// write no save. The one in a window compares two pixels of its picture to show that the hint dims
// what lies around its hole. Event lines with a quoted text beginning with qn0_ are dropped on
// reading, so they cannot upset the count or the order.
std::vector<std::string> EventLines(const std::filesystem::path& data) {
    std::ifstream file(data / "analytics.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(file, line);)
        if (line.find("\"qn0_") == std::string::npos) events.push_back(line);
    return events;
}

// The mean of the red, green and blue channels of a pixel (y from the top), or -1.
int Brightness(const std::filesystem::path& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The pitch is in bytes and a converted pixel takes four, hence the division: with a pitch of
    // 5120, pixel (1200, 300) has index 300 * 1280 + 1200 = 385200. The point must lie inside the
    // picture. The value is copied out because the surface is freed before the mean is taken.
    const uint32_t p = static_cast<const uint32_t*>(rgba->pixels)[y * rgba->pitch / 4 + x];
    SDL_FreeSurface(rgba);
    return static_cast<int>(((p & 255) + (p >> 8 & 255) + (p >> 16 & 255)) / 3);
}

TEST(StoryChainRun, TwoSkipsPlayTheStoryAndTheMeetingAndNothingIsSaved) {
    lastwall::testing::GameRun run;
    const auto script = run.folder / "in.txt";
    std::ofstream(script) << "300 click /DevPanel/StoryChain\n"
                             "700 click /DialogueCanvas/DialoguePanel/SkipButton\n"
                             "1100 click /DialogueCanvas/DialoguePanel/SkipButton\n";
    ASSERT_EQ(run.Start("", "--headless --scene ServicesTest --input " + script.string(), 1500), 0)
        << run.Output();
    const std::vector<std::string> expected = {
        R"({"event":"qn3_StartDialogue","parameters":{"qn_tutLevel":"0","qn_tutDialogueID":"0",)",
        R"({"event":"qn3_SkipDialogue",)",
        R"({"event":"qn3_EndDialogue","parameters":{"qn_tutLevel":"0","qn_tutDialogueID":"0",)",
        R"({"event":"qn1_EndStoryTutorial",)",
        R"({"event":"qn3_StartDialogue","parameters":{"qn_tutLevel":"0","qn_tutDialogueID":"1",)",
        R"({"event":"qn3_SkipDialogue",)",
        R"({"event":"qn3_EndDialogue","parameters":{"qn_tutLevel":"0","qn_tutDialogueID":"1",)",
        R"({"event":"qn2_EndMeetTutorial",)"};
    const auto events = EventLines(run.folder / "data");
    // Stops the test on a different count, because the loop below indexes both lists by the
    // expected size.
    ASSERT_EQ(events.size(), expected.size()) << run.Output();
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(events[i].rfind(expected[i], 0), 0u) << events[i];

    const std::string out = run.Output();
    EXPECT_NE(out.find("OnEndDialogueMethod _todo_after=TutStep3_LoadLevel"), std::string::npos);
    EXPECT_NE(out.find("[warning] TutorialManager: no home screen in this scene"),
              std::string::npos);
    const std::string write = "PlayerProfile::Tutorial:: CurrentDialogueId_inLevel=";
    // The line is written more than once in a run; searching from the end finds the value that
    // stood last.
    const size_t last = out.rfind(write);
    ASSERT_NE(last, std::string::npos);
    // Taking the newline along makes the value exactly 1; a 10 or 12 would fail.
    EXPECT_EQ(out.substr(last + write.size(), 2), "1\n");
    EXPECT_FALSE(std::filesystem::exists(run.folder / "data" / "gameData.json"))
        << "nothing is saved before level 1 is passed";
}

TEST(StoryChainRun, TheShootingHintDarkensTheScreenAroundItsHole) {
    lastwall::testing::GameRun run;
    const auto script = run.folder / "in.txt";
    std::ofstream(script) << "300 click /DevPanel/NextDialogue\n"
                             "420 click /DevPanel/NextDialogue\n"
                             "540 click /DevPanel/NextDialogue\n";
    ASSERT_EQ(run.Start(lastwall::testing::XvfbPrefix(),
                        "--scene ServicesTest --input " + script.string(), 700),
              0)
        << run.Output();
    // The same sky inside the hole (right) and outside it (left of the hole, right of the
    // developer buttons).
    const int inside = Brightness(run.shot(), 1200, 300);
    const int outside = Brightness(run.shot(), 420, 300);
    ASSERT_GE(outside, 0) << run.Output();
    // A dark pixel of 40 needs at least 81 inside the hole. An unreadable picture gives -1 and
    // cannot pass.
    EXPECT_GT(inside, outside * 2);
}

}  // namespace
