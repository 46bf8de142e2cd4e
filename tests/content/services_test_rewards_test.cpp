// The reward and advertisement buttons of the developer scene "ServicesTest", in a run of the game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/game_run.h"

namespace {
// Runs the game once, headless, with scripted clicks on three developer buttons, then judges the
// run by its output and by the analytics file it leaves. The expectations are mostly exact counts
// of a text, so a grant made twice fails just as a missing one does.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
}  // namespace

TEST(ServicesTestRewards, TheDevPanelGrantsEnergyAndGemsAndAsksTheInterstitialGate) {
    lastwall::testing::GameRun run;
    std::filesystem::create_directories(run.folder / "data");
    std::ofstream(run.folder / "data" / "services.json")
        << R"({"network":"online","ads":{"fill":"always","showSeconds":3}})";
    std::ofstream(run.folder / "in.txt") << "300 click /DevPanel/EnergyReward\n"
                                            "360 click /DevPanel/GemReward\n"
                                            "420 click /DevPanel/Interstitial\n";
    ASSERT_EQ(
        run.Start("", "--headless --scene ServicesTest --input " + (run.folder / "in.txt").string(),
                  800),
        0)
        << run.Output();
    const std::string out = run.Output();
    // The newline right after the equals sign demands an empty key; without it this would also
    // count the line with a key below and give 2.
    EXPECT_EQ(Count(out, "ProceedShow titleKey=\n"), 1u) << out;
    EXPECT_EQ(Count(out, "ProceedShow titleKey=_ttlWinRewardUpdate\n"), 1u);
    // The won level's go-ahead comes once, after the interstitial has closed.
    const std::string goAhead = "AdsManager::InterstitialAdSuccess state=GoToGameOverWin";
    EXPECT_EQ(Count(out, goAhead), 1u);
    // For a missing text find gives npos, the largest size_t: a missing go-ahead is caught by the
    // count above, a missing ad line fails here.
    EXPECT_GT(out.find(goAhead), out.find("PlaceholderAd:: showing Interstitial"));
    std::ifstream events(run.folder / "data" / "analytics.jsonl");
    std::string all((std::istreambuf_iterator<char>(events)), {});
    EXPECT_EQ(Count(all, R"("qn_gameStateShowInterstitionalAd":"GoToGameOverWin")"), 1u) << all;
}
