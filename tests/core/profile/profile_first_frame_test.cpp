/*
 * Runs PlayerProfile inside a small engine world and checks its first frame and the frames after
 * it: loading or replacing the save, filling short lists, building the catalogues and the lists of
 * owned ids, and writing back. A test first prepares what start-up will read, such as the save
 * file, tables, scenes or hooks, then starts the world, steps frames and inspects the profile's
 * static state. Captured log lines show which path was taken, so their exact wording matters here.
 * Writes come some frames after a change, so tests run well past that point before they look at
 * the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/tables/io_json_stores.h"
#include "engine/render/camera.h"
#include "profile_test_support.h"

using lastwall::PlayerProfile;
using lastwall::PlrProfData;
using lastwall::testing::ProfileWorld;
using lastwall::testing::ReadText;
using lastwall::testing::SaveFileText;
using lastwall::testing::WriteText;

namespace {

// Reads the save record on its own first frame, as the sound manager and the ad wrapper do.
struct SaveReader : engine::Component {
    // Stores the answer instead of checking it here. The flag starts as false, so a Start that
    // does not run fails the test too.
    void Start() override { sawRecord = PlayerProfile::gameData != nullptr; }
    bool sawRecord = false;
};

// Members are destroyed in reverse order, so the log capture goes before the world it observes.
class FirstFrame : public ::testing::Test {
protected:
    ProfileWorld world_;
    engine::LogCapture log_;
};

}  // namespace

TEST_F(FirstFrame, WithoutASaveFileANewGameStarts) {
    world_.StartWithProfile();
    EXPECT_TRUE(log_.Contains("LoadJsonData::File.IsNotExists"));
    EXPECT_TRUE(log_.Contains("FirstCoroutine::gameData != null"));
    ASSERT_NE(PlayerProfile::gameData, nullptr);
    // The owned list collects ids from records whose itemId is not -100. In a new game that is
    // weapon 0 alone, and no booster.
    EXPECT_EQ(PlayerProfile::weaponsListAvaleble, std::vector<int>{0});
    EXPECT_TRUE(PlayerProfile::boostersListAvaleble.empty());
    EXPECT_EQ(PlayerProfile::gameData->LevelStars, std::vector<int>(100, 0));
    ASSERT_EQ(PlayerProfile::weaponsList.size(), 6u);
    // The position in a catalogue equals the id, which lets other code index it by id. The clip
    // size in the next check shows that the entry also carries its upgrade steps.
    EXPECT_EQ(PlayerProfile::weaponsList[4].idWeapon, 4);
    EXPECT_EQ(PlayerProfile::weaponsList[4].UpgradeSteps[2].clipSize, 52);
    EXPECT_EQ(PlayerProfile::boostersList.size(), 14u);
    EXPECT_EQ(PlayerProfile::defendersList.size(), 11u);
    EXPECT_EQ(PlayerProfile::defendersList[10].idDefender, 10);
    EXPECT_TRUE(log_.Contains("idWeapon = 0 gameData.playerWeapons[i].itemId = 0"));
    EXPECT_TRUE(log_.Contains("idWeapon = 5 gameData.playerWeapons[i].itemId = -100"));
    EXPECT_TRUE(log_.Contains("weaponsListAvaleble = 1"));
    EXPECT_TRUE(log_.Contains("boostersListAvaleble = 0"));
    // The group of a new player and its two per-level lists.
    EXPECT_EQ(PlayerProfile::gameData->abTests.size(), 1u);
    // A comma follows the group name even when there is just one, so a group "X" gives "X,".
    EXPECT_EQ(PlayerProfile::abTestsStringParam, PlayerProfile::gameData->abTests[0] + ",");
    EXPECT_EQ(PlayerProfile::levelsCorrectParams.size(), 100u);
    EXPECT_EQ(PlayerProfile::levelsHelmetCorrectParams.size(), 100u);
    // Nothing is written before the first level is passed.
    world_.runtime().RunFrames(300);
    EXPECT_FALSE(std::filesystem::exists(world_.saveFile()));
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, ""));
}

// Loads a save that is valid but shorter than the current lists, and checks that saved values
// survive, gaps are filled and the result reaches the disk.
TEST_F(FirstFrame, AValidSaveIsUsedAndFilledUp) {
    PlrProfData played;
    played.Coins = 321;
    // A reached level above 0 is what allows the save at the end of this test. With 0 nothing
    // would be written.
    played.LevelReached = 5;
    played.abTests = {"levelsCorrectParamsB"};
    played.playerWeapons.resize(4);  // an older save with fewer weapons
    played.playerWeapons[3].itemId = 3;
    played.playerBoosters[6].itemId = 6;
    // The ones mark saved entries and padding adds zeros, so indexes 89 and 90 show exactly where
    // the saved part ends.
    played.LevelStars.assign(90, 1);
    WriteText(world_.saveFile(), SaveFileText(platform::ToJson(played)));

    world_.StartWithProfile();

    EXPECT_TRUE(log_.Contains("LoadJsonData::Hashes is ravny"));
    EXPECT_EQ(PlayerProfile::SavedCoins(), 321);
    EXPECT_EQ(PlayerProfile::LevelPass(), 5);
    ASSERT_EQ(PlayerProfile::gameData->playerWeapons.size(), 6u);
    EXPECT_EQ(PlayerProfile::gameData->playerWeapons[5].itemId, -100);
    // Weapon 0 is owned from the new record and 3 was set above. The padded records 4 and 5 hold
    // -100 and stay out of the list.
    EXPECT_EQ(PlayerProfile::weaponsListAvaleble, (std::vector<int>{0, 3}));
    EXPECT_EQ(PlayerProfile::boostersListAvaleble, std::vector<int>{6});
    // The saved group selects the B parameters. The expected list goes through the same parser, so
    // this checks which string was chosen, not how it is parsed.
    EXPECT_EQ(PlayerProfile::levelsCorrectParams,
              PlayerProfile::GetListFloatFromString(PlayerProfile::levelsCorrectParamsStringB));
    ASSERT_EQ(PlayerProfile::gameData->LevelStars.size(), 100u);
    EXPECT_EQ(PlayerProfile::gameData->LevelStars[89], 1);
    EXPECT_EQ(PlayerProfile::gameData->LevelStars[90], 0);
    EXPECT_TRUE(
        log_.Contains("TTTTTTTTTTTTTTTTTTT gameData.LevelStars.Count = 90  countAllLevels=100"));
    // 100 levels now minus the 90 saved gives 10 to add.
    EXPECT_TRUE(log_.Contains("countNewLevels = 10"));
    // The padding requested a save, which levels passed let through.
    world_.runtime().RunFrames(130);
    // Several lists were padded, yet a single write follows.
    EXPECT_EQ(log_.Count("PlayerProfile:: SaveJsonMain called"), 1);
    PlrProfData reloaded;
    // The JSON is the first line of the save file, so the text is cut at the newline before
    // parsing.
    ASSERT_TRUE(platform::FromJson(
        ReadText(world_.saveFile()).substr(0, ReadText(world_.saveFile()).find('\n')), reloaded));
    EXPECT_EQ(reloaded.LevelStars.size(), 100u);
    EXPECT_EQ(reloaded.playerWeapons.size(), 6u);
}

TEST_F(FirstFrame, ATamperedSaveStartsANewGameAndStaysOnDisk) {
    PlrProfData played;
    played.Coins = 500;
    played.LevelReached = 9;
    std::string text = SaveFileText(platform::ToJson(played));
    // Turns the first "500" into "900". The JSON stays well formed and equally long, so it is the
    // hash comparison that has to reject it.
    text[text.find("500")] = '9';
    WriteText(world_.saveFile(), text);

    world_.StartWithProfile();

    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              "LoadJsonData::Data integrity check failed. Hashes do not match."));
    // Neither the original 500 nor the altered 900 may get through.
    EXPECT_EQ(PlayerProfile::SavedCoins(), 0);
    EXPECT_EQ(PlayerProfile::LevelPass(), 0);
    world_.runtime().RunFrames(300);
    // The whole text is compared after 300 frames. The new game has passed no level, so nothing
    // replaces the rejected file.
    EXPECT_EQ(ReadText(world_.saveFile()), text);
}

// The file is built from the changed record, so its hash matches. It is the empty weapon list that
// leads to the "gameData == null" path.
TEST_F(FirstFrame, ASaveWithoutWeaponRecordsIsReplacedAndTheCataloguesStayEmpty) {
    PlrProfData played;
    played.Coins = 70;
    played.playerWeapons.clear();
    WriteText(world_.saveFile(), SaveFileText(platform::ToJson(played)));

    world_.StartWithProfile();

    EXPECT_TRUE(log_.Contains("FirstCoroutine::gameData == null"));
    EXPECT_EQ(PlayerProfile::SavedCoins(), 0);
    EXPECT_EQ(PlayerProfile::gameData->playerWeapons.size(), 6u);
    // On this path the record is new and has six weapons, but the catalogue is not built. Code
    // that indexes weaponsList by weapon id must allow for an empty list.
    EXPECT_TRUE(PlayerProfile::weaponsList.empty());
    EXPECT_TRUE(PlayerProfile::weaponsListAvaleble.empty());
}

TEST_F(FirstFrame, AMissingTableRecordLeavesAnEmptyEntryForItsId) {
    // The tables have to go before start-up, which is when they are read.
    std::filesystem::remove_all(engine::Resources::Root() + "/Boosters");
    world_.StartWithProfile();
    ASSERT_EQ(PlayerProfile::boostersList.size(), 14u);
    // The entry keeps its place and id without table data, so the ids after it do not shift. The
    // gap is reported as an error.
    EXPECT_EQ(PlayerProfile::boostersList[9].idBooster, 9);
    EXPECT_TRUE(
        log_.Contains(engine::LogLevel::Error, "PlayerProfile:: booster record 9 is missing"));
}

TEST_F(FirstFrame, RunsBeforeTheFirstFramesThatReadTheRecord) {
    SaveReader* reader = nullptr;
    engine::SceneManager::Register("Start", 0, [&](engine::Scene&) {
        // The reader is created ahead of the profile objects. Creation order would favour it, so
        // the profile has to be first by other means for sawRecord to be true.
        reader = engine::CreateObject("SoundManager")->AddComponent<SaveReader>();
        lastwall::AddProfileObjects();
    });
    world_.runtime().LoadSceneNow("Start");
    // A single step, because the record must be there within the very first frame.
    world_.runtime().Step();
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->sawRecord);
}

TEST_F(FirstFrame, ALaterProfileRemovesItselfAndTheFirstStays) {
    engine::SceneManager::Register("Start", 0,
                                   [](engine::Scene&) { lastwall::AddProfileObjects(); });
    engine::SceneManager::Register("Menu", 1,
                                   [](engine::Scene&) { lastwall::AddProfileObjects(); });
    world_.runtime().LoadSceneNow("Start");
    world_.runtime().Step();
    // Taken before the second scene loads, so that the later comparison shows the same object
    // survived and not merely some profile.
    PlayerProfile* first = PlayerProfile::Instance.get();
    ASSERT_NE(first, nullptr);
    engine::SceneManager::LoadScene("Menu");
    // LoadScene is given a few frames for the switch and for the second profile to remove itself.
    world_.runtime().RunFrames(3);

    EXPECT_EQ(PlayerProfile::Instance.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<PlayerProfile>().size(), 1u);
    // A count of 1 shows that the second profile did not run start-up again. The list sizes below
    // would also reveal entries appended twice.
    EXPECT_EQ(log_.Count("FirstCoroutine::gameData != null"), 1);
    EXPECT_EQ(PlayerProfile::weaponsList.size(), 6u);
    EXPECT_EQ(PlayerProfile::weaponsListAvaleble.size(), 1u);
    // The stores belong to the scene: the new scene's stores are the kinds' instances now.
    ASSERT_TRUE(lastwall::IOJsonWeapon::Instance);
    EXPECT_EQ(lastwall::IOJsonWeapon::Instance->gameObject()->name(), "IOJsonWeapon");
}

TEST_F(FirstFrame, TheConnectivityProbeRunsAtOnceAndEvery30Seconds) {
    int probes = 0;
    // Replaced before the start, because the first probe runs as soon as the profile does.
    PlayerProfile::CheckInternet = [&probes]() -> engine::Routine {
        ++probes;
        co_return;
    };
    world_.StartWithProfile();
    EXPECT_EQ(probes, 1);
    // 61 seconds at 60 frames per second: just past the probe at 60 s and well short of the one at
    // 90 s.
    world_.runtime().RunFrames(60 * 61);
    EXPECT_EQ(probes, 3);  // at 0, 30 and 60 s
}

TEST_F(FirstFrame, RecordsTheApplicationVersionForTheAnalyticsCutOff) {
    world_.StartWithProfile();
    EXPECT_EQ(PlayerProfile::currentVersion, engine::Application::version());
    EXPECT_FALSE(PlayerProfile::stopAnalyticsForOldVersion);
    // The cut-off is compared when a profile is created, so changing it does not affect the flag
    // until the next line adds another one. No frame has to run in between.
    PlayerProfile::stopAnalyticsVersion = "99.0";
    engine::CreateObject("Copy")->AddComponent<PlayerProfile>();  // reads it again when created
    EXPECT_TRUE(PlayerProfile::stopAnalyticsForOldVersion);
}

TEST_F(FirstFrame, MeasuresTheScreenWidthInWorldUnitsWithTheMainCamera) {
    engine::SceneManager::Register("Start", 0, [](engine::Scene&) {
        engine::GameObject* camera = engine::CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        // The tagged camera is made before the profile objects, so it can be found when the width
        // is measured.
        camera->AddComponent<engine::Camera>()->orthographicSize = 4.5f;
        lastwall::AddProfileObjects();
    });
    world_.runtime().LoadSceneNow("Start");
    world_.runtime().Step();
    // The size is divided by the screen height and multiplied by its width: 4.5 / 720 * 1280 = 8.
    EXPECT_FLOAT_EQ(PlayerProfile::screenWidthInWorldUnits, 4.5f / 720.0f * 1280.0f);
}

TEST_F(FirstFrame, ASaveThatCannotBeReadIsKeptThroughTheRunsSaves) {
    // Writing a file beneath the save path makes that path a directory. It therefore exists but
    // cannot be read as a save, which differs from having no save at all.
    WriteText(world_.saveFile() / "progress", "the player's progress");
    world_.StartWithProfile();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              "The save file " + world_.saveFile().string() + " cannot be read"));
    ASSERT_NE(PlayerProfile::gameData, nullptr);
    EXPECT_EQ(PlayerProfile::LevelPass(), 0);

    // Level 1 passed, then more changes: every write of the run is refused with one error.
    PlayerProfile::LevelPass(1);
    world_.runtime().RunFrames(150);
    // Changed after the first write has had its 150 frames, so this leads to a second write
    // instead of joining the first.
    PlayerProfile::SavedCoins(40);
    world_.runtime().RunFrames(150);
    const int writes = log_.Count("PlayerProfile:: SaveJsonMain called");
    EXPECT_EQ(writes, 2);
    // One refusal for each attempt: two writes, two errors.
    EXPECT_EQ(log_.Count("the profile was not saved"), writes);
    EXPECT_EQ(ReadText(world_.saveFile() / "progress"), "the player's progress");
    // The refusal concerns the disk alone. Play goes on with the changed values in memory.
    EXPECT_EQ(PlayerProfile::gameData->Coins, 40);
}
