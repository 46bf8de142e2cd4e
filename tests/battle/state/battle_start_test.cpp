// The battle start: try counts, the level played, the start events and the cleared counters.
#include <gtest/gtest.h>

#include "battle/state/game_manager.h"
#include "tests/services/dialogue/dialogue_world.h"

namespace lastwall {
namespace {

// The first row of numbers is the profile before the start, the second what it must hold
// afterwards. The events are the beginnings of the expected lines, in order.
struct StartCase {
    const char* name;
    int levelPass, levelPlay, tries, allTries, boughtContinues;
    int levelPlayAfter, triesAfter, allTriesAfter, boughtContinuesAfter;
    std::vector<std::string> events;
};

class BattleStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(BattleStart, CountsTheTryAndClearsTheLevelCounters) {
    const StartCase& c = GetParam();
    testing::DialogueWorld world;
    world.Start([] { engine::CreateObject("GameManager")->AddComponent<GameManager>(); });
    // Set after the world has started, so the start under test works from the case's numbers.
    PlayerProfile::LevelPass(c.levelPass);
    PlayerProfile::CurrentLevelPlay(c.levelPlay);
    PlayerProfile::CurrentLevelTryCount(c.tries);
    PlayerProfile::AllLevelsTryCount(c.allTries);
    PlayerProfile::CurrentLevelBuyContinue(c.boughtContinues);
    // Any value but 0 will do: it makes the zeros checked after the start prove that the counters
    // were cleared.
    for (int* counter : {&PlayerProfile::levelReward, &PlayerProfile::levelRewardFromBonus,
                         &PlayerProfile::CountLevelCoinsVar, &PlayerProfile::levelKilledZombie,
                         &PlayerProfile::healthFortrest})
        *counter = 5;

    GameManager::Instance->StartGame();

    EXPECT_EQ(PlayerProfile::CurrentLevelPlay(), c.levelPlayAfter);
    EXPECT_EQ(PlayerProfile::CurrentLevelTryCount(), c.triesAfter);
    EXPECT_EQ(PlayerProfile::AllLevelsTryCount(), c.allTriesAfter);
    EXPECT_EQ(PlayerProfile::CurrentLevelBuyContinue(), c.boughtContinuesAfter);
    for (int counter : {PlayerProfile::levelReward, PlayerProfile::levelRewardFromBonus,
                        PlayerProfile::CountLevelCoinsVar, PlayerProfile::levelKilledZombie,
                        PlayerProfile::healthFortrest})
        EXPECT_EQ(counter, 0);
    std::vector<std::string> events;
    // Keeps the lines with a quoted name that begins with "qn4_"; other events of the world are
    // ignored.
    for (const std::string& line : world.Events())
        if (line.find("\"qn4_") != std::string::npos) events.push_back(line);
    // Stops the test on a different count, so the loop below cannot index past the expected list.
    ASSERT_EQ(events.size(), c.events.size());
    // Compares beginnings only, so parameters after the expected text may vary.
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].rfind(c.events[i], 0), 0u) << events[i];
}

// The level played is the levels passed plus one. In "Retry" that is 3, already the current level,
// so both try counts go up by one and the bought continue stays. In "NextLevelAfterAWin" it moves
// from 3 to 4, so the tries restart at 1, the total stays 9 and the bought continues are cleared.
// "FirstLevel" also moves on, from 0 to 1, and sends a second event.
INSTANTIATE_TEST_SUITE_P(
    Battle, BattleStart,
    ::testing::Values(
        StartCase{
            "FirstLevel",
            0,
            0,
            0,
            0,
            0,
            1,
            1,
            0,
            0,
            {R"({"event":"qn4_0_StartLevel")",
             R"({"event":"qn4_EndLevelSuccess","parameters":{"qn_timeLevelPlay":"0","userLevel_play":"0","userLevel_tryCount":"1","userLevel_countBuyContinue":"0")"}},
        StartCase{"Retry", 2, 3, 2, 5, 1, 3, 3, 6, 1, {R"({"event":"qn4_0_StartLevel")"}},
        StartCase{
            "NextLevelAfterAWin", 3, 3, 4, 9, 2, 4, 1, 9, 0, {R"({"event":"qn4_0_StartLevel")"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lastwall
