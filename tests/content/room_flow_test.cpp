// Room level 0 from the splash to its result panel, in runs of the game program opened on the room
// scene and driven by the scripts in tests/data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "content/scenes/scene_registry.h"
#include "core/profile/player_profile.h"
#include "engine/core/prefs.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/offscreen.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"
#include "rooms/objects/room_enemy.h"
#include "rooms/objects/room_weapon.h"
#include "rooms/room_run.h"
#include "support/build_paths.h"
#include "support/game_run.h"

namespace fs = std::filesystem;
using lastwall::PlayerProfile;
using lastwall::testing::GameRun;
using lastwall::testing::RoomRun;

namespace {
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A save of the game's own making in `dataDir`; with `energy`, that of a returning player with
// that stored energy count.
void WriteSave(const fs::path& dataDir, int levelsPassed, int roomsPassed, int coins,
               std::optional<int> energy = {}) {
    fs::create_directories(dataDir);
    engine::Runtime runtime({.dataDir = dataDir.string()});
    lastwall::content::RegisterScenes();
    runtime.LoadSceneNow("Start");
    runtime.Step();
    PlayerProfile::gameData->LevelReached = levelsPassed;
    PlayerProfile::gameData->RoomsLevelReached = roomsPassed;
    PlayerProfile::gameData->Coins = coins;
    PlayerProfile::SaveJsonMain();
    if (energy) {
        // A returning player of this version, whose home screen shows at once.
        PlayerProfile::gameData->firstStartMode = false;
        PlayerProfile::gameData->onDeviceVersion = engine::Application::version();
        PlayerProfile::SaveJsonMain();
        engine::Prefs::SetInt(PlayerProfile::EnergyCountKey, *energy);
        engine::Prefs::Save();
    }
}

// The saved profile's record (its first line).
nlohmann::json Save(const fs::path& dataDir) {
    std::ifstream in(dataDir / "gameData.json");
    std::string line;
    std::getline(in, line);
    return nlohmann::json::parse(line, nullptr, false);
}

// The room level events of a run, by their qn_roomLevelEvent.
std::vector<nlohmann::json> RoomEvents(const fs::path& dataDir, const std::string& event) {
    std::vector<nlohmann::json> found;
    std::istringstream lines(ReadFile(dataDir / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || json["event"] != "qn5_RoomLevelAnalytics") continue;
        if (json["parameters"]["qn_roomLevelEvent"] == event) found.push_back(json["parameters"]);
    }
    return found;
}

// A copy of the packaged resources in `folder` whose room level 0 file holds `levelZero`.
fs::path ResourcesWithLevelZero(const fs::path& folder, const std::string& levelZero) {
    const fs::path resources = folder / "resources";
    fs::create_directories(resources / "RoomLevels");
    for (const auto& entry : fs::directory_iterator(lastwall::testing::ResourceDir()))
        if (entry.path().filename() != "RoomLevels")
            fs::create_symlink(entry.path(), resources / entry.path().filename());
    std::ofstream(resources / "RoomLevels/roomLevel0.json") << levelZero;
    return resources;
}

std::string Args(const std::string& script) {
    return "--scene RoomGame --input " + lastwall::testing::SourceDir() + "/tests/data/" + script;
}
}  // namespace

namespace {
// What a place of the room scene's picture shows: what the headless picture shows there, or a
// kind of thing.
enum class Look { AsHeadless, Wall, NotWall, RedPlate, BluePlate, Green };

bool Shows(Look look, std::array<int, 3> c, std::array<int, 3> headless) {
    const auto [r, g, b] = c;
    const bool wall = r >= 195 && r <= 245 && g >= 175 && g <= 225 && b >= 145 && b <= 195;
    switch (look) {
        case Look::AsHeadless:
            for (size_t i = 0; i < 3; ++i)
                if (std::abs(c[i] - headless[i]) > 40) return false;
            return true;
        case Look::Wall:
            return wall;
        case Look::NotWall:
            return !wall;
        case Look::RedPlate:
            return r > 200 && g < 80 && b > 30 && b < 130;
        case Look::BluePlate:
            return r < 80 && g > 50 && g < 140 && b > 200;
        case Look::Green:
            return g > r + 30 && g > b + 30;
    }
    return false;
}

struct Spot {
    std::string what;
    int x, y;  // screen pixel, from the bottom left
    Look look;
    std::array<int, 3> headless{};
};

// Draws the headless run's next frame and notes what each spot shows in it.
void DrawHeadless(RoomRun& run, std::vector<Spot>& spots) {
    run.frontEnd().SetDrawEveryFrame(true);
    run.runtime().RunFrames(1);
    const engine::OffscreenRenderer& picture = *run.frontEnd().picture();
    for (Spot& spot : spots) {
        const uint32_t p = picture.PixelAt(spot.x, picture.height() - 1 - spot.y);
        spot.headless = {static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff),
                         static_cast<int>(p >> 16 & 0xff)};
    }
}

// Each spot of a window run's picture shows what it should.
void ExpectSpots(const lastwall::testing::Picture& picture, const std::vector<Spot>& spots) {
    ASSERT_TRUE(picture.ok());
    ASSERT_FALSE(spots.empty());
    for (const Spot& spot : spots) {
        const auto c = picture.At(spot.x, spot.y);
        EXPECT_TRUE(Shows(spot.look, c, spot.headless))
            << spot.what << " at " << spot.x << "," << spot.y << " shows " << c[0] << "," << c[1]
            << "," << c[2] << " (headless " << spot.headless[0] << "," << spot.headless[1] << ","
            << spot.headless[2] << ")";
    }
}
}  // namespace

// The player's road: level 1 won, then, at the next start of the program, the home's autopilot
// takes the room detour, and the room's next button opens the level after the one won, whose
// dialogue is read before it starts.
TEST(RoomFlow, LevelZeroIsWonAndItsNextButtonOpensTheNextDefenceLevel) {
    GameRun run;
    const fs::path data = run.folder / "data";
    const std::string scripts = lastwall::testing::SourceDir() + "/tests/data/";
    ASSERT_EQ(run.Start("",
                        "--headless --level 1 --quit-after-level --input " + scripts +
                            "hero_hold_level1.txt",
                        5400),
              0)
        << run.Output();
    ASSERT_EQ(Save(data)["LevelReached"], 1);
    const int coins = Save(data)["Coins"];
    ASSERT_EQ(run.Start("", "--headless --input " + scripts + "room0-win-next.input", 1800), 0);
    const std::string out = run.Output();
    const size_t won =
        out.find("RoomGameManager::MinusCurrentNumRoomItems::currentNumRoomItems::ShowVictoryWin");
    ASSERT_NE(won, std::string::npos)
        << out.substr(out.size() - std::min<size_t>(out.size(), 3000));
    EXPECT_NE(out.find("Room::RoomGameManager:: Victory", won), std::string::npos);
    const size_t next = out.find("LoadNextLevelDefenceProceed levelPlaying=2", won);
    ASSERT_NE(next, std::string::npos);
    EXPECT_NE(out.find("Runtime:: scene 'Playing' loaded", next), std::string::npos);
    EXPECT_NE(out.find("LevelEnemyManager::levelsCorrectParams.Count=100 levelPlaying=2", next),
              std::string::npos);

    const nlohmann::json save = Save(data);
    EXPECT_EQ(save["RoomsLevelReached"], 1) << save.dump();
    EXPECT_EQ(save["CurrentLevelPlay"], 2);
    EXPECT_EQ(save["Coins"], coins + 100);  // the room reward; level 0 has no chests
    // Level 1 reported its success when it was won; before that win, its start sent the first
    // start's record of level 0.
    std::vector<int> defenceSuccesses;
    std::istringstream lines(ReadFile(data / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("{\"event\":\"qn4_EndLevelSuccess\"") != 0) continue;
        defenceSuccesses.push_back(std::stoi(
            nlohmann::json::parse(line)["parameters"]["userLevel_play"].get<std::string>()));
    }
    EXPECT_EQ(defenceSuccesses, (std::vector<int>{0, 1}));
    ASSERT_EQ(RoomEvents(data, "qn4_0_StartLevel").size(), 1u);
    // The first room level reports its first start's record at its start, then its success.
    const auto successes = RoomEvents(data, "qn4_EndLevelSuccess");
    ASSERT_EQ(successes.size(), 2u);
    EXPECT_EQ(successes[0]["userLevel_play"], "0");
    EXPECT_GT(std::stod(successes[1]["qn_timeLevelPlay"].get<std::string>()), 0);
    EXPECT_EQ(successes[1]["qn_currentTypeGameplay"], "room");
}

namespace {
// Places on the victory panel of room level 0, from the room scene run headless to the same
// panel: inside the panel's frame near its corners, its two buttons beside their labels, and
// the shaded board around it.
std::vector<Spot> VictorySpots() {
    RoomRun run;
    run.Open(0, 0);
    PlayerProfile::LevelPass(1);
    run.manager()->Victory();
    run.runtime().RunFrames(200);
    std::vector<Spot> spots;
    auto around = [&](const std::string& path, const std::string& what,
                      std::initializer_list<engine::Vec2> fractions, Look look) {
        engine::GameObject* go = engine::GameObject::Find("/RoomMenuManager/SafeArea/" + path);
        ASSERT_NE(go, nullptr) << path;
        const std::optional<engine::Vec2> centre = engine::ScreenCentreOf(*go);
        ASSERT_TRUE(centre) << path;
        const engine::Rect rect = go->GetComponent<engine::RectTransform>()->rect();
        for (engine::Vec2 f : fractions) {
            const engine::Vec2 at = *centre + engine::Vec2{rect.width * f.x, rect.height * f.y};
            spots.push_back({what, static_cast<int>(at.x), static_cast<int>(at.y), look});
        }
    };
    around("VictotyUI/Frame", "the panel", {{-0.42f, -0.42f}, {0.42f, 0.42f}, {-0.42f, 0.42f}},
           Look::AsHeadless);
    around("VictotyUI/Frame", "the board around the panel", {{-0.6f, 0}, {0.6f, 0}},
           Look::AsHeadless);
    around("VictotyUI/PanelButtons/NextRoomLevel", "NEXT", {{-0.4f, 0}}, Look::Green);
    around("VictotyUI/PanelButtons/DoubleCoins/FreeDouble", "x2 FREE", {{-0.4f, 0}}, Look::Green);

    DrawHeadless(run, spots);
    return spots;
}
}  // namespace

TEST(RoomFlow, TheVictoryPanelShowsTheRewardAndTheBalance) {
    const std::vector<Spot> spots = VictorySpots();
    GameRun run;
    WriteSave(run.folder / "data", 1, 0, 0);
    ASSERT_EQ(
        run.Start(lastwall::testing::XvfbPrefix(), Args("room0-win.input"), 1000, "victory.png"), 0)
        << run.Output();
    EXPECT_NE(run.LogFile().find("MySetActive::PanelButtons set=True"), std::string::npos);
    ExpectSpots(lastwall::testing::Picture(run.shot("victory.png")), spots);
    if (const char* keep = std::getenv("LASTWALL_KEEP_SHOT"))
        fs::copy_file(run.shot("victory.png"), keep, fs::copy_options::overwrite_existing);
}

TEST(RoomFlow, AStrongerEnemyInTheFirstRoomLosesTheLevel) {
    GameRun run;
    const fs::path data = run.folder / "data";
    WriteSave(data, 1, 0, 0);
    // A level 0 whose middle room holds an enemy 9.
    nlohmann::json level = nlohmann::json::parse(
        ReadFile(fs::path(lastwall::testing::ResourceDir()) / "RoomLevels/roomLevel0.json"));
    level["columns"][1]["columnCells"][0]["cellObjects"][0]["value"] = 9;
    const fs::path resources = ResourcesWithLevelZero(run.folder, level.dump());

    ASSERT_EQ(
        run.Start("",
                  "--headless --resources " + resources.string() + " " + Args("room-lose.input"),
                  800),
        0);
    EXPECT_NE(run.Output().find("RoomGameManager::GameOver"), std::string::npos);
    const auto failures = RoomEvents(data, "qn5_EndLevelFailure");
    ASSERT_EQ(failures.size(), 1u);
    const double minutes = std::stod(failures[0]["qn_timeLevelPlay"].get<std::string>());
    EXPECT_GT(minutes, 0);
    EXPECT_LT(minutes, 1);
}

namespace {
// Where room level 0's layout puts its rooms, the hero and the labels once the opening camera
// flight is over, read from the scene run headless, with the colours it draws there.
std::vector<Spot> LevelZeroSpots() {
    RoomRun run;
    run.Open(0, 0);
    run.runtime().RunUntil([&] { return !run.hero()->isLockMovePlayer; }, 10);
    run.runtime().RunFrames(30);
    std::vector<Spot> spots;
    auto add = [&](const std::string& what, engine::Vec3 world, engine::Vec2 nudge, Look look) {
        const engine::Vec2 at = RoomRun::ScreenOf(world) + nudge;
        spots.push_back({what, static_cast<int>(at.x), static_cast<int>(at.y), look});
    };
    for (int number = 0; number < 3; ++number) {
        const lastwall::Cell* room = run.room(number);
        const engine::Vec3 at = room->transform()->position();
        const engine::Rect& in = room->inside;
        const std::string name = "room " + std::to_string(number);
        // Left of the middle, above the floor: no object or label of level 0 stands there.
        add(name + " wall", at + engine::Vec3{in.x + in.width * 0.3f, in.y + in.height * 0.75f, 0},
            {}, Look::Wall);
        // Either side of the middle of each edge of the room's picture.
        const engine::Bounds picture = room->spriteRenderer->bounds();
        const engine::Vec3 lo = picture.min(), hi = picture.max(), mid = picture.center;
        const std::pair<engine::Vec3, engine::Vec2> edges[] = {{{lo.x, mid.y, 0}, {1, 0}},
                                                               {{hi.x, mid.y, 0}, {-1, 0}},
                                                               {{mid.x, lo.y, 0}, {0, 1}},
                                                               {{mid.x, hi.y, 0}, {0, -1}}};
        for (const auto& [edge, inwards] : edges) {
            add(name + " frame", edge, inwards * 4, Look::AsHeadless);
            add(name + " beside it", edge, inwards * -6, Look::AsHeadless);
        }
    }
    // A plate shows its colour between its left end and its text.
    auto plate = [&](engine::GameObject* owner, const std::string& what, Look look) {
        engine::GameObject* label = owner->transform()->FindDeep("HealthBar")->gameObject();
        const float width = label->GetComponent<engine::RectTransform>()->sizeDelta().x;
        const engine::Vec3 centre = label->transform()->position();
        const float left = centre.x + (-8 - width * 0.5f) * label->transform()->lossyScale().x;
        add(what, {left, centre.y, 0}, {6, 0}, look);
    };
    plate(run.hero()->gameObject(), "the hero's 5", Look::BluePlate);
    add("the hero", run.hero()->transform()->position(), {0, -18}, Look::NotWall);
    plate(run.room(1)->GetComponentInChildren<lastwall::RoomEnemy>()->gameObject(), "the enemy's 3",
          Look::RedPlate);
    plate(run.room(2)->GetComponentInChildren<lastwall::RoomWeapon>()->gameObject(),
          "the pistol's +4", Look::BluePlate);

    DrawHeadless(run, spots);
    return spots;
}
}  // namespace

// The window run of the player's road into room level 0 draws the board, the hero and the labels
// where the layout puts them, with the room's buttons shown.
TEST(RoomFlow, TheHomesAutopilotOpensRoomLevelZeroAfterTheFirstDefenceLevel) {
    const std::vector<Spot> spots = LevelZeroSpots();
    GameRun run;
    WriteSave(run.folder / "data", 1, 0, 0);
    ASSERT_EQ(run.Start(lastwall::testing::XvfbPrefix(), "", 700, "room.png"), 0) << run.Output();
    const std::string out = run.LogFile();
    EXPECT_NE(out.find("loading RoomGame levelPlaying=0"), std::string::npos);
    EXPECT_NE(out.find("Runtime:: scene 'RoomGame' loaded"), std::string::npos);
    EXPECT_NE(out.find("MySetActive::UI set=True"), std::string::npos) << "the room's buttons show";
    ExpectSpots(lastwall::testing::Picture(run.shot("room.png")), spots);
    if (const char* keep = std::getenv("LASTWALL_KEEP_SHOT"))
        fs::copy_file(run.shot("room.png"), keep, fs::copy_options::overwrite_existing);
}

TEST(RoomFlow, ABrokenLevelFileIsReportedAndSendsThePlayerHomeWhichDoesNotOpenItAgain) {
    // Five levels passed: the home screen stays up. One: the home's autopilot would take the
    // room detour; it goes on to the next defence level instead of back to the broken room.
    // A file that is no level, and one whose every object is left out for its number.
    struct Case {
        int levelsPassed;
        const char* after;
        const char* level;
        const char* refusal;
    } cases[] = {
        {5, nullptr, "{\"columns\": [",
         "[error] IOJsonData:: Failed to parse the resource RoomLevels/roomLevel0"},
        {1, "Runtime:: scene 'Playing' loaded", "{\"columns\": [",
         "[error] IOJsonData:: Failed to parse the resource RoomLevels/roomLevel0"},
        {1, "Runtime:: scene 'Playing' loaded",
         R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0,"value":5},)"
         R"({"type":1,"value":0}]}]}]})",
         "[error] RoomLevel:: room level 0: nothing on the board to take"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameRun run;
        WriteSave(run.folder / "data", c.levelsPassed, 0, 0);
        const fs::path resources = ResourcesWithLevelZero(run.folder, c.level);
        ASSERT_EQ(
            run.Start("", "--headless --scene RoomGame --resources " + resources.string(), 600), 0);
        const std::string out = run.Output();
        const size_t refused = out.find(c.refusal);
        ASSERT_NE(refused, std::string::npos)
            << out.substr(out.size() - std::min<size_t>(out.size(), 3000));
        const size_t home = out.find("Runtime:: scene 'Menu' loaded", refused);
        ASSERT_NE(home, std::string::npos) << c.levelsPassed;
        EXPECT_EQ(out.find("Runtime:: scene 'RoomGame' loaded", home), std::string::npos)
            << c.levelsPassed;
        if (c.after) {
            EXPECT_NE(out.find(c.after, home), std::string::npos) << c.levelsPassed;
        }
    }
}

// Room level 1 started from the home menu and restarted from its pause menu: one energy point
// for each, or, with none left for the restart, the home screen.
TEST(RoomFlow, ARestartFromThePauseMenuPaysEnergyOrSendsThePlayerHome) {
    struct Case {
        int stored, after;
        const char* lastScene;
    } cases[] = {{3, 1, "RoomGame"}, {1, 0, "Menu"}};
    for (const Case& c : cases) {
        GameRun run;
        const fs::path data = run.folder / "data";
        WriteSave(data, 6, 1, 0, c.stored);
        ASSERT_EQ(run.Start("",
                            "--headless --input " + lastwall::testing::SourceDir() +
                                "/tests/data/room-restart.input",
                            1100),
                  0);
        const std::string out = run.Output();
        const size_t started = out.find("Runtime:: scene 'RoomGame' loaded");
        ASSERT_NE(started, std::string::npos)
            << c.stored << out.substr(out.size() - std::min<size_t>(out.size(), 3000));
        EXPECT_NE(
            out.find(std::string("Runtime:: scene '") + c.lastScene + "' loaded", started + 1),
            std::string::npos)
            << c.stored;
        EXPECT_NE(ReadFile(data / "analytics.jsonl").find("qn5_RestartLevel"), std::string::npos);
        const nlohmann::json prefs =
            nlohmann::json::parse(ReadFile(data / "prefs.json"), nullptr, false);
        EXPECT_EQ(prefs["EnergyCount"]["int"], c.after) << prefs.dump();
    }
}
