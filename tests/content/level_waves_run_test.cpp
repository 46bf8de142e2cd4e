// Shipped levels played through: their waves bring every enemy in, each is shot dead as it
// appears, and the level is won 4 s after the last kill.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/enemies/smart_enemy_grounded.h"
#include "battle/state/game_manager.h"
#include "battle/waves/level_enemy_manager.h"
#include "battle/waves/level_wave.h"
#include "battle/waves/wave_scene.h"
#include "content/scenes/scene_registry.h"
#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/input/input_script.h"
#include "engine/sdl/headless_front_end.h"
#include "support/build_paths.h"
#include "support/game_run.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace lastwall;

namespace {
// A new game's battle begins with the first battle's lesson.
const std::string kFirstLesson = lastwall::testing::SourceDir() + "/tests/data/first_lesson.txt";

// Shoots every enemy the waves have brought in that still stands; true when one fell.
bool ShootEveryEnemy() {
    // The caller polls from the first scene on, before the battle has created its wave manager, so
    // a null instance means there is nothing to shoot yet.
    LevelEnemyManager* waves = LevelEnemyManager::Instance.get();
    if (!waves) return false;
    bool shot = false;
    for (const auto& copy : waves->listEnemySpawned) {
        auto* enemy = copy ? copy->GetComponent<SmartEnemyGrounded>() : nullptr;
        // The list can still hold copies that are gone, switched off or already dying. Hitting a
        // dying enemy again would report a new kill in later frames and move the caller's last
        // kill time forward.
        if (!enemy || !copy->activeSelf() || enemy->enemyState == ENEMYSTATE::DEATH) continue;
        enemy->TakeDamage(1e6f, {0, 0}, enemy->transform()->position().xy(), nullptr,
                          BODYPART::BODY, nullptr, WEAPON_EFFECT::NONE);
        // The hit is reported without looking at the enemy's state afterwards. This relies on 1e6
        // damage killing at once, since a survivor would be reported again in the next frame.
        shot = true;
    }
    return shot;
}
}  // namespace

TEST(LevelWavesRun, EveryEnemyOfALevelKilledWinsItFourSecondsAfterTheLastKill) {
    lastwall::testing::TempDir data;
    lastwall::testing::LogCapture log;
    float victoryAt = -1;
    // The sink notes the game time of the first victory line; the check for a negative value keeps
    // later lines from overwriting it. It refers to a local variable, so it is removed once the
    // runtime has gone.
    const int sink = engine::Log::AddSink([&](engine::LogLevel, const std::string& line) {
        if (victoryAt < 0 && line.find("GameManager Victory") != std::string::npos)
            victoryAt = engine::Time::time();
    });
    float lastKill = -1;
    {
        // The runtime lives in this inner block, so it is shut down before the sink is removed and
        // before the analytics file is read.
        engine::Runtime runtime({.dataDir = data.str()});
        engine::InputTimeline lesson;
        ASSERT_TRUE(engine::LoadInputScript(kFirstLesson, lesson));
        runtime.SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>(std::move(lesson)));
        content::RegisterScenes("Playing");
        // The level is chosen before the first scene loads, so that it is already set when the
        // battle scene starts.
        PlayerProfile::levelPlaying = 2;
        runtime.LoadSceneNow("Start");
        ASSERT_TRUE(runtime.RunUntil(
            [&] {
                // Each frame with a kill overwrites the time, so the value left when the victory
                // line appears is that of the last kill.
                if (ShootEveryEnemy()) lastKill = engine::Time::time();
                return victoryAt >= 0;
            },
            600));
        const LevelEnemyManager& waves = *LevelEnemyManager::Instance;
        EXPECT_GT(waves._totalEnemy(), 0);
        // The spawn counter, the kill threshold for the next wave and the kill count must all end
        // at the same total: no enemy was left out, counted twice or still awaited.
        EXPECT_EQ(waves.currentSpawn, waves._totalEnemy());
        EXPECT_EQ(waves.waitKillThisCountZombieToStartNextWawe, waves._totalEnemy());
        EXPECT_EQ(PlayerProfile::levelKilledZombie, waves._totalEnemy());
        EXPECT_EQ(log.Count("Set _totalEnemy:: " + std::to_string(waves._totalEnemy())), 1);
        EXPECT_EQ(log.Count("LevelEnemyManager::SpawnWaveEnemy:: _id("), waves._totalEnemy());
        runtime.RunFrames(30);
    }
    engine::Log::RemoveSink(sink);
    // A value of -1 would mean that no enemy was ever shot, and the difference below would be
    // meaningless.
    ASSERT_GT(lastKill, 0);
    // The tolerance accepts 3.95 to 4.15 s, which leaves room for a few frames on top of the 4 s
    // wait.
    EXPECT_NEAR(victoryAt - lastKill, 4.05f, 0.1f);
    std::ifstream in(data / "analytics.jsonl");
    const std::string analytics((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(analytics.find("qn3_KillFirstZombies"), std::string::npos);
}

TEST(LevelWavesRun, TheProgramLogsTheLevelsTotalAndEachEnemyItBringsIn) {
    lastwall::testing::GameRun run;
    ASSERT_EQ(run.Start("env -u DISPLAY", "--headless --level 4 --input " + kFirstLesson, 2400), 0)
        << run.Output();
    const std::string out = run.Output();
    std::smatch total;
    ASSERT_TRUE(std::regex_search(out, total, std::regex("Set _totalEnemy:: (\\d+)"))) << out;
    EXPECT_GT(std::stoi(total[1]), 0);
    const std::regex spawned("SpawnWaveEnemy:: _id\\(\\d+-\\d+-\\d+\\):: unit \\d");
    const auto lines = std::distance(std::sregex_iterator(out.begin(), out.end(), spawned), {});
    EXPECT_GT(lines, 0);
    // Nobody shoots the enemies from this test and the run stops after a fixed 2400 frames, so
    // fewer enemies than the announced total may have come in, but never more.
    EXPECT_LE(lines, std::stoi(total[1]));
    // The battlefield is drawn.
    EXPECT_GE(lastwall::testing::DistinctColours(run.shot()), 32);
}

namespace {

// The row of `level` in the level table: its cells by column name.
std::map<std::string, std::string> LevelRow(int level) {
    std::ifstream in(lastwall::testing::SourceDir() + "/content/tables/levelsData.tsv");
    const auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        std::stringstream stream(line);
        // An empty cell between two tabs is kept as an empty string, which keeps later cells under
        // their own column name. An empty cell after the last tab is dropped, so a row can be
        // shorter than the header.
        for (std::string cell; std::getline(stream, cell, '\t');) out.push_back(cell);
        return out;
    };
    std::vector<std::string> names;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // The tenth line of the table holds the column names; the lines before it are skipped and
        // the levels follow below.
        if (++number == 10) names = cells(line);
        if (number <= 10) continue;
        const std::vector<std::string> row = cells(line);
        if (row.empty() || row[0] != std::to_string(level)) continue;
        std::map<std::string, std::string> byName;
        for (size_t i = 0; i < row.size() && i < names.size(); ++i) byName[names[i]] = row[i];
        return byName;
    }
    // An unknown level gives an empty map, which the caller has to check before it looks up a
    // column.
    return {};
}

}  // namespace

// Later shipped levels played through with every enemy shot as it comes (difficulty divisor 1):
// the spawn lines show the table's waves and its count of each kind, and the level is won.
TEST(LevelWavesRun, LaterLevelsBringTheTablesWavesAndEnemiesOfEachKind) {
    for (int level : {20, 30, 60, 100}) {
        SCOPED_TRACE(level);
        const std::map<std::string, std::string> row = LevelRow(level);
        ASSERT_FALSE(row.empty());
        // The capture is created before the scene so that it sees every spawn line, and anew for
        // each level so that counts don't add up across levels.
        lastwall::testing::LogCapture log;
        lastwall::testing::WaveScene scene({}, level);
        auto* holder = engine::CreateObject("Holder")->AddComponent<LevelWave>();
        // The manager gets the waves of this level before the first frame runs.
        scene.waves().EnemyWaves = holder->GetLevelWavesForNum(level)->Waves2;
        ASSERT_TRUE(scene.battle.runtime().RunUntil(
            [&] {
                lastwall::testing::WaveScene::KillAll();
                return GameManager::Instance->State() == GameState::Success;
            },
            600));
        std::set<int> waves;
        std::map<int, int> perKind;
        // The first group is the wave's index and the second the enemy kind: "_id(3-0-7):: unit 2"
        // puts 3 into the set of waves and adds one to kind 2.
        const std::regex spawned(R"(SpawnWaveEnemy:: _id\((\d+)-\d+-\d+\):: unit (\d))");
        for (const std::string& line : log.lines) {
            std::smatch match;
            if (!std::regex_search(line, match, spawned)) continue;
            waves.insert(std::stoi(match[1]));
            ++perKind[std::stoi(match[2])];
        }
        // A wave whose every share cuts to nothing brings no enemy; the last carries the rest.
        const int wavesCount = std::stoi(row.at("waves_count"));
        // Reading the last element of an empty set is undefined, so the test has to stop here if
        // no spawn line matched.
        ASSERT_FALSE(waves.empty());
        // Wave indices count from 0, so a level of 5 waves ends with index 4.
        EXPECT_EQ(*waves.rbegin(), wavesCount - 1);
        // Waves missing from the set must each have logged a skip: 5 waves in the table with
        // indices 0, 2, 3 and 4 seen call for exactly one such line.
        EXPECT_EQ(log.Count("brings no enemy: it is skipped"),
                  wavesCount - static_cast<int>(waves.size()));
        for (int kind = 0; kind < content::kEnemyKinds; ++kind) {
            const std::string count = row.at("ut_" + std::to_string(kind) + "_count");
            // An empty cell means that the kind does not occur, and `std::stoi` would throw on it.
            // A kind that never spawned reads as 0 from the map, so both sides agree.
            EXPECT_EQ(perKind[kind], count.empty() ? 0 : std::stoi(count)) << "kind " << kind;
        }
    }
}
