// The room scene from its builder: the board of a level, scripted drags of the hero, the landing
// of each drop, the level's end and the camera.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "battle/enemies/smart_enemy_grounded.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/unit_model.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/offscreen.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rooms/board/level_file.h"
#include "rooms/objects/health_bar.h"
#include "rooms/objects/room_enemy.h"
#include "rooms/room_run.h"
#include "support/build_paths.h"

using namespace engine;
using lastwall::PlayerProfile;
using lastwall::RoomPlayer;
using lastwall::testing::RoomRun;

namespace {
std::string LabelOf(GameObject* go) {
    Transform* label = go->transform()->FindDeep("HealthBar");
    auto* bar = label ? label->gameObject()->GetComponent<lastwall::HealthBar>() : nullptr;
    return bar && bar->healthTxt ? bar->healthTxt->text() : "<none>";
}
}  // namespace

TEST(RoomScene, LevelZeroShowsItsRoomsHeroAndObjects) {
    RoomRun run;
    run.Open(0);
    ASSERT_NE(run.hero(), nullptr);
    ASSERT_NE(run.manager(), nullptr);
    EXPECT_EQ(run.manager()->avalableCellsList.size(), 3u);
    // The hero does not count as an item: the three are the enemy 3, the pistol +4 and the enemy
    // 10 that the lesson test below takes one by one.
    EXPECT_EQ(run.manager()->currentNumRoomItems, 3);
    EXPECT_EQ(run.hero()->power, 5);
    EXPECT_EQ(LabelOf(run.hero()->gameObject()), "5");
    EXPECT_EQ(run.hero()->currentCell.get(), run.room(0));
    // The hero is the battle's bare-hands model; the enemy 3 a pooled zombie of the battle.
    lastwall::PlayerController* model = run.hero()->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->currentGunType, lastwall::GunType::None);
    EXPECT_TRUE(model->isRoomPlayer);
    EXPECT_TRUE(model->gameObject()->activeInHierarchy());
    auto* enemy = run.room(1)->GetComponentInChildren<lastwall::RoomEnemy>();
    ASSERT_NE(enemy, nullptr);
    auto* unit =
        enemy->enemyObj ? enemy->enemyObj->GetComponent<lastwall::SmartEnemyGrounded>() : nullptr;
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->transform()->parent(), enemy->transform());
    EXPECT_TRUE(unit->isRoomUnit);
    EXPECT_EQ(unit->health, 3);
    EXPECT_FALSE(unit->haveHelmet);
    EXPECT_FALSE(enemy->iconItem->gameObject()->activeSelf());
    const auto shot = std::filesystem::path(lastwall::testing::BinaryDir()) / "room-level0.png";
    // The screenshot is booked 30 frames ahead, so 32 frames have to run before the file can be
    // expected.
    run.frontEnd().SetScreenshot(shot.string(), Time::frameCount() + 30);
    run.runtime().RunFrames(32);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

namespace {
// Compact level text: columns of rooms, each room a list of (kind, value, id).
struct E {
    int type, value, id = 0;
};
using Room = std::vector<E>;
using Column = std::vector<Room>;
// Separators are written before every element but the first, so empty rooms and columns still give
// valid JSON. A lone hero of 5 becomes
// {"maxColumnOnScreen":3,"columns":[{"columnCells":[{"cellObjects":[{"type":0,"value":5,"idItem":0}]}]}]}.
std::string LevelJson(const std::vector<Column>& columns, int maxColumnOnScreen = 3) {
    std::string out =
        "{\"maxColumnOnScreen\":" + std::to_string(maxColumnOnScreen) + ",\"columns\":[";
    for (size_t c = 0; c < columns.size(); ++c) {
        out += (c ? ",{" : "{") + std::string("\"columnCells\":[");
        for (size_t r = 0; r < columns[c].size(); ++r) {
            out += (r ? ",{" : "{") + std::string("\"cellObjects\":[");
            for (size_t i = 0; i < columns[c][r].size(); ++i) {
                const E& e = columns[c][r][i];
                out += (i ? "," : "") + std::string("{\"type\":") + std::to_string(e.type) +
                       ",\"value\":" + std::to_string(e.value) +
                       ",\"idItem\":" + std::to_string(e.id) + "}";
            }
            out += "]}";
        }
        out += "]}";
    }
    return out + "]}";
}
// These go into the "type" field as plain integers and have to agree with C_OBJ_T as the level
// reader maps it: further down, 8 reads back as RoomAddHealth and 4 is logged as a RoomTrap.
constexpr int kHero = 0, kEnemy = 1, kWeapon = 3, kTrap = 4, kAdd = 8;
}  // namespace

TEST(RoomScene, LevelZeroIsWonByItsLessonAndTheVictoryComesAfterItsWait) {
    RoomRun run;
    run.Open(0, 0);
    // The events file is read afresh on each check, because the game writes to it while the frames
    // run.
    run.runtime().RunUntil(
        [&] { return run.Analytics().find("qn4_EndLevelSuccess") != std::string::npos; }, 5);
    const std::string events = run.Analytics();
    EXPECT_NE(events.find("\"qn_roomLevelEvent\":\"qn4_0_StartLevel\""), std::string::npos)
        << events;
    EXPECT_NE(events.find("\"qn_roomLevelEvent\":\"qn4_EndLevelSuccess\""), std::string::npos);
    // A drop made while the hero is locked has no effect, so scripted drags have to wait for the
    // lock to clear.
    run.runtime().RunUntil([&] { return !run.hero()->isLockMovePlayer; }, 10);
    LogCapture log;

    // The lesson takes the rooms in order: a drop into room 2 first snaps the hero back.
    run.Drop(2);
    run.Settle();
    EXPECT_EQ(run.hero()->currentCell.get(), run.room(0));
    EXPECT_EQ(run.hero()->countMove, 1);

    run.Drop(1);  // the enemy 3: no gun yet, so the hero walks up and absorbs it
    run.Settle();
    EXPECT_EQ(run.hero()->currentCell.get(), run.room(1));
    // Each object taken adds its value and lowers the counter by one: 5 + 3 = 8 here, then 12 with
    // the pistol and 22 with the enemy 10, while the counter goes from 3 to 0.
    EXPECT_EQ(run.hero()->power, 8);
    EXPECT_EQ(run.manager()->currentNumRoomItems, 2);
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 1);

    run.Drop(2);  // the pistol +4
    run.Settle();
    EXPECT_EQ(run.hero()->power, 12);
    EXPECT_EQ(run.hero()->weaponType, lastwall::GunType::Pistol);
    ASSERT_NE(run.hero()->Model(), nullptr);
    EXPECT_EQ(run.hero()->Model()->currentGunType, lastwall::GunType::Pistol);
    EXPECT_TRUE(run.hero()->Model()->isRoomPlayer);

    // A drop back into its own room takes the next object: the enemy 10, shot at once.
    run.Drop(2);
    // Stepping stops as soon as the counter reaches zero, with no Settle, so that the time read
    // next marks the start of the victory's wait.
    run.runtime().RunUntil([&] { return run.manager()->currentNumRoomItems == 0; }, 2);
    const float last = Time::time();
    EXPECT_EQ(run.hero()->power, 22);
    EXPECT_TRUE(log.Contains(
        "RoomGameManager::MinusCurrentNumRoomItems::currentNumRoomItems::ShowVictoryWin"));
    // An empty counter only starts the wait; the state must not be Success until waitVictoryTime
    // has passed.
    EXPECT_NE(run.manager()->State, lastwall::GameState::Success);
    run.runtime().RunUntil([&] { return run.manager()->State == lastwall::GameState::Success; }, 5);
    EXPECT_NEAR(Time::time() - last, run.manager()->waitVictoryTime, 0.1f);
    EXPECT_TRUE(PlayerProfile::isGetVictory);
    // The pistol's burst killed the enemy 10; each unit counts its kill once.
    run.runtime().RunFrames(60);
    EXPECT_EQ(PlayerProfile::levelKilledZombie, 2);
}

TEST(RoomScene, AnOwnRoomDropResolvesTheNextObjectAndPressesWaitForTheMove) {
    RoomRun run;
    // The power goes 10 - 2 = 8 at the trap, then 8 + 3 = 11 at the weapon. The enemy 30 is never
    // approached; it keeps the counter above zero, so the level cannot be won in the middle of the
    // test.
    run.WriteLevel(900,
                   LevelJson({{{{kHero, 10}, {kTrap, 2}, {kWeapon, 3, 1}}}, {{{kEnemy, 30, 2}}}}));
    run.Open(900);
    run.runtime().RunUntil([&] { return !run.hero()->isLockMovePlayer; }, 10);
    EXPECT_EQ(run.manager()->currentNumRoomItems, 3);
    LogCapture log;
    // Drop returns one frame after the release. Without a Settle the object is still on its way,
    // which is the state the second press needs.
    run.Drop(0);
    // The trap moves up to the hero; a second drop while it moves is refused.
    EXPECT_TRUE(run.hero()->isResolving());
    run.Drop(0, 0);
    EXPECT_TRUE(log.Contains("OnMouseDown refused"));
    run.Settle();
    EXPECT_EQ(run.hero()->power, 8);
    EXPECT_EQ(run.manager()->currentNumRoomItems, 2);
    EXPECT_EQ(run.room(0)->cellObjects->size(), 1u);
    run.Drop(0);
    run.Settle();
    EXPECT_EQ(run.hero()->power, 11);
    EXPECT_EQ(run.hero()->weaponType, lastwall::GunType::Bita);
    EXPECT_EQ(run.manager()->currentNumRoomItems, 1);
    // The model changed mid-move; the hero walked back and takes presses again.
    EXPECT_EQ(run.hero()->Model()->currentGunType, lastwall::GunType::Bita);
    EXPECT_FALSE(run.hero()->isResolving());
    // The hero rests 1.3 units to the left of the room's centre, the same x offset that Drop aims
    // at.
    EXPECT_EQ(run.hero()->transform()->position().x, run.room(0)->transform()->position().x - 1.3f);
}

TEST(RoomScene, ATrapAsStrongAsTheHeroEndsTheLevelAtOnceAnEnemyAtItsMovesEnd) {
    {
        // Each half has its own scope, so the first game is torn down before the second one
        // starts.
        RoomRun run;
        // A tie loses: 5 - 5 leaves the hero at 0. The add in room 2 is a second item, so the trap
        // is not the level's last object.
        run.WriteLevel(901, LevelJson({{{{kHero, 5}}}, {{{kTrap, 5}}}, {{{kAdd, 1}}}}));
        run.Open(901);
        run.runtime().RunUntil([&] { return !run.hero()->isLockMovePlayer; }, 10);
        LogCapture log;
        run.Drop(1);
        run.runtime().RunFrames(8);  // the hero is lowered, then lands
        EXPECT_EQ(run.manager()->State, lastwall::GameState::GameOver);
        EXPECT_EQ(run.hero()->power, 0);
        EXPECT_TRUE(log.Contains("RoomGameManager::GameOver"));
        // The trap and the add both still count, as a lost landing does not lower the counter.
        EXPECT_EQ(run.manager()->currentNumRoomItems, 2);
        run.runtime().RunUntil(
            [&] { return run.Analytics().find("qn5_EndLevelFailure") != std::string::npos; }, 5);
        const std::string events = run.Analytics();
        EXPECT_NE(events.find("\"qn_roomLevelEvent\":\"qn5_EndLevelFailure\""), std::string::npos);
        EXPECT_NE(events.find("qn_timeLevelPlay"), std::string::npos);
    }
    {
        RoomRun run;
        run.WriteLevel(902, LevelJson({{{{kHero, 5}}}, {{{kEnemy, 7, 1}}}, {{{kAdd, 1}}}}));
        run.Open(902);
        run.runtime().RunUntil([&] { return !run.hero()->isLockMovePlayer; }, 10);
        run.Drop(1);
        // At 60 frames a second these 8 frames are about 0.13 s, less than the enemy's 0.3 s move,
        // so the landing is seen with the power still at 5. The 30 frames after that, 0.5 s, take
        // the move past its end.
        run.runtime().RunFrames(8);
        EXPECT_NE(run.manager()->State, lastwall::GameState::GameOver);
        EXPECT_EQ(run.hero()->power, 5);
        run.runtime().RunFrames(30);  // the enemy's move of 0.3 s
        EXPECT_EQ(run.manager()->State, lastwall::GameState::GameOver);
        EXPECT_EQ(run.hero()->power, 0);
        EXPECT_EQ(run.hero()->Model()->model->state, lastwall::UnitBodyState::Dead);
    }
}

TEST(RoomScene, TheLastObjectAgainstAStrongerEnemyDoesNotWin) {
    RoomRun run;
    // The enemy is the only item, so a counter lowered on a lost fight would reach zero and start
    // a victory. It has to stay at 1.
    run.WriteLevel(903, LevelJson({{{{kHero, 5}}}, {{{kEnemy, 9, 1}}}}));
    run.Open(903);
    run.runtime().RunUntil([&] { return !run.hero()->isLockMovePlayer; }, 10);
    run.Drop(1);
    run.runtime().RunFrames(120);
    EXPECT_EQ(run.manager()->State, lastwall::GameState::GameOver);
    EXPECT_FALSE(PlayerProfile::isGetVictory);
    EXPECT_EQ(run.manager()->currentNumRoomItems, 1);
}

TEST(RoomScene, AnObjectWithoutANumberIsLeftOutOfItsRoomAndTheCount) {
    RoomRun run;
    run.WriteLevel(904, LevelJson({{{{kHero, 5}, {kTrap, 0}, {kAdd, 2}}}}));
    // The capture has to exist before Open, because the error is logged while the board is being
    // built.
    LogCapture log;
    run.Open(904);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RoomTrap with number 0 is left out"));
    EXPECT_EQ(run.manager()->currentNumRoomItems, 1);
    EXPECT_EQ(run.room(0)->cellObjects->size(), 1u);
    EXPECT_EQ((*run.room(0)->cellObjects)[0].type, lastwall::C_OBJ_T::RoomAddHealth);
}

TEST(RoomScene, ALevelThatCannotBePlayedSendsThePlayerHome) {
    // Each pair is a text for level 0 and a part of the error it must log. In the fourth, the hero
    // stands above an empty room, and since an empty room ends its column he would never be
    // placed. In the fifth, the trap 0 and the enemy -1 are both left out, so nothing remains to
    // take.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"columns\": [ broken", "Failed to parse the resource RoomLevels/roomLevel0"},
        {"{\"columns\":[]}", "room level 0: the level has no columns"},
        {"", "Q9 Check Failed to load JSON file at path: RoomLevels/roomLevel0"},
        // Files the board could build but nobody could finish.
        {LevelJson({{{}, {{kHero, 5}}}, {{{kEnemy, 2}}}}), "is never placed: room 0 below it"},
        {LevelJson({{{{kHero, 5}, {kTrap, 0}}}, {{{kEnemy, -1}}}}), "nothing on the board to take"},
        {R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0,"value":5},)"
         R"({"type":3,"value":2,"isActive":false}]}]}]})",
         "the RoomWeapon at column 0, room 0, entry 1 is inactive"},
    };
    for (const auto& [text, line] : cases) {
        RoomRun run;
        // This replaces the shipped level 0 in the run's own folder; the packaged file is only
        // copied from and stays as it is.
        run.WriteLevel(0, text);
        LogCapture log;
        run.Open(0);
        run.runtime().RunFrames(5);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu") << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << text;
    }
}

namespace {
// One column four rooms high: the camera flies up over 2 s and back, then pans vertically.
void OpenTallLevel(RoomRun& run) {
    // The rooms are numbered from the bottom, so the hero starts in room 0 and room 1 lies
    // directly above him.
    run.WriteLevel(905, LevelJson({{{{kHero, 5}}, {{kAdd, 1}}, {{kAdd, 2}}, {{kAdd, 3}}}}));
    run.Open(905);
}
Vec3 CameraAt() {
    return Camera::main()->transform()->position();
}
}  // namespace

TEST(RoomCamera, TheFlyOverLocksTheHeroAndComesBack) {
    RoomRun run;
    OpenTallLevel(run);
    RoomPlayer* hero = run.hero();
    const Vec3 start = CameraAt();
    EXPECT_TRUE(hero->isLockMovePlayer);
    // For these four rooms the top bound is 3 * 1.84 = 5.52. The X pair is zero because a single
    // column leaves nothing to pan to sideways.
    EXPECT_EQ(hero->movementBoundsY, (Vec2{-0.1f, 3 * 1.84f}));
    EXPECT_EQ(hero->movementBoundsX, (Vec2{0, 0}));
    // This drop falls into the fly-over and must change nothing: the hero stays in room 0 and
    // countMove stays at 1. The same drop after the flight goes through.
    run.Drop(1);
    EXPECT_EQ(hero->currentCell.get(), run.room(0));
    EXPECT_EQ(hero->countMove, 1);
    // Drop has run 21 frames, about 0.35 s of the 2 s climb, so the peak is still ahead when the
    // tracking starts.
    float highest = start.y;
    run.runtime().RunUntil(
        [&] {
            highest = std::max(highest, CameraAt().y);
            return !hero->isLockMovePlayer;
        },
        10);
    // The flight's peak is 3 * 1.2 + 2 = 5.6, which is above the 5.52 that limits a pan by hand.
    EXPECT_NEAR(highest, 3 * 1.2f + 2, 0.05f);
    EXPECT_NEAR(CameraAt().y, start.y, 0.05f);
    run.Drop(1);
    run.Settle();
    EXPECT_EQ(hero->currentCell.get(), run.room(1));
}

TEST(RoomCamera, APanStaysInBoundsGlidesAfterReleaseAndReadsATouchOnce) {
    RoomRun run;
    OpenTallLevel(run);
    RoomPlayer* hero = run.hero();
    // Both flags have to be clear, or the camera's own movement would be measured as part of the
    // pan.
    run.runtime().RunUntil([&] { return !hero->isLockMovePlayer && !hero->isMovingToPoint; }, 10);
    const Vec3 start = CameraAt();
    // A finger dragged down by 12 px a frame for 20 frames, away from the hero.
    const Vec2 from{900, 600};
    // Touches are booked for frames to come, so the first one goes to the frame after the current
    // one.
    int frame = Time::frameCount() + 1;
    run.input().TouchDown(frame, from);
    for (int i = 1; i <= 20; ++i) run.input().TouchMove(frame + i, from - Vec2{0, 12.0f * i});
    run.runtime().RunFrames(22);
    // The finger is still down here, so no glide is mixed into the distance. 19 steps of 12 / 60 =
    // 0.2 give 3.8 units, and the tolerance of 0.5 allows for two steps more or fewer. Counting a
    // touch twice would double each step.
    const float moved = CameraAt().y - start.y;
    // Each frame moves the camera by the finger's 12 px times the frame time, once.
    EXPECT_NEAR(moved, 19 * 12.0f / 60, 0.5f);
    EXPECT_FLOAT_EQ(CameraAt().x, start.x);
    run.input().TouchUp(Time::frameCount() + 1, from - Vec2{0, 240});
    run.runtime().RunFrames(2);
    const float released = CameraAt().y;
    run.runtime().RunFrames(30);
    const float glided = CameraAt().y - released;
    EXPECT_GT(glided, 0.05f);
    // A glide that starts at 0.2 a frame and loses 2/60 of its speed each frame covers less than
    // 0.2 / (2/60) = 6 units in all.
    EXPECT_LT(glided, 12.0f / 60 / (2.0f / 60));  // the glide's geometric sum
    // After 30 frames of that loss about 36% of the speed is left, (1 - 2/60) to the power of 30,
    // so it must be under half.
    EXPECT_LT(hero->targetVelocity.y, 12.0f / 60 * 0.5f);

    // A long drag stops at the top bound.
    frame = Time::frameCount() + 1;
    // 60 moves of 40 px come to 2400 px, or 40 units at 1/60 each. That is far beyond the top
    // bound, so the camera has to end exactly on it.
    run.input().TouchDown(frame, from);
    for (int i = 1; i <= 60; ++i) run.input().TouchMove(frame + i, from - Vec2{0, 40.0f * i});
    run.input().TouchUp(frame + 61, from - Vec2{0, 2400});
    run.runtime().RunFrames(120);
    EXPECT_FLOAT_EQ(CameraAt().y, 3 * 1.84f);
    // A drag that starts away from the hero moves the camera only and must not carry him to
    // another room.
    EXPECT_EQ(hero->currentCell.get(), run.room(0));
}

TEST(RoomScene, LevelOneIsWonByItsLesson) {
    RoomRun run;
    run.Open(1);
    run.runtime().RunUntil([&] { return !run.hero()->isLockMovePlayer; }, 10);
    RoomPlayer* hero = run.hero();
    // Each pair is the room to drop into and the power expected afterwards, in the order of the
    // lesson. Rooms 3 and 4 come twice because a drop takes one object, and a second drop into the
    // hero's own room takes the next. The power may also fall, 26 to 21, or stay at 21.
    const std::pair<int, int> moves[] = {{1, 7}, {2, 13}, {3, 26}, {3, 21}, {4, 21}, {4, 41}};
    for (const auto& [room, power] : moves) {
        run.Drop(room);
        run.Settle();
        EXPECT_EQ(hero->power, power) << "drop into room " << room;
    }
    EXPECT_EQ(hero->currentCell.get(), run.room(4));
    run.runtime().RunUntil([&] { return run.manager()->State == lastwall::GameState::Success; }, 5);
    EXPECT_EQ(run.manager()->State, lastwall::GameState::Success);
}

TEST(RoomScene, LevelsOfVeryLargeNumbersOpenTheHelpWindowOnTheFirstFourOnly) {
    for (const auto& [shown, opens] : {std::pair{0, true}, {3, true}, {4, false}}) {
        RoomRun run;
        // substr(1) cuts the opening brace off LevelJson's text, so maxPowerObjecs becomes the
        // first field of the same JSON object.
        run.WriteLevel(906, "{\"maxPowerObjecs\":100000," +
                                LevelJson({{{{kHero, 5}}}, {{{kAdd, 1}}}}).substr(1));
        run.Open(906);
        // Open has already run the room scene once, so the count is set only now and the scene is
        // loaded again to be judged by it.
        PlayerProfile::СountShowHelpRoomWin(shown);
        run.runtime().LoadSceneNow("RoomGame");
        run.runtime().RunFrames(3);
        GameObject* window = GameObject::Find("HelpWin");
        EXPECT_EQ(window != nullptr, opens) << shown;
        // Opening the window raises the count by one: from 3 it goes to 4, the value at which the
        // window no longer opens.
        EXPECT_EQ(PlayerProfile::СountShowHelpRoomWin(), opens ? shown + 1 : shown);
    }
}

// 65537 would be unit 1 if cut to 16 bits; outside the seven units it takes the last one, which
// the pool was stocked with.
TEST(RoomScene, AnEnemyIdOutsideTheUnitListTakesItsStandInFromThePool) {
    RoomRun run;
    run.WriteLevel(908, LevelJson({{{{kHero, 10}}}, {{{kEnemy, 3, 65537}}, {{kEnemy, 4, 6}}}}));
    LogCapture log;
    run.Open(908);
    run.runtime().RunFrames(2);
    EXPECT_EQ(log.Count("enemyId=65537 is outside the 7 units of the battle; unit 6 stands in"), 1);
    EXPECT_FALSE(log.Contains("hasn't been preloaded"));
    EXPECT_FALSE(log.Contains("Created new object"));
    auto* enemy = run.room(1)->GetComponentInChildren<lastwall::RoomEnemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->enemyId, 6);
    ASSERT_TRUE(enemy->enemyObj);
    EXPECT_EQ(enemy->enemyObj->transform()->parent(), enemy->transform());
}

namespace {
// The label text of an object of the level files, as its plate shows it; empty for kinds
// without a number.
std::string LabelText(const lastwall::CellObject& entry) {
    using lastwall::C_OBJ_T;
    // The width of 5 covers the number with its point and letter, and the sign comes on top: with
    // a threshold of 100000, a trap of 123456 reads "-123.5K".
    const std::string number = lastwall::HealthBar::FormatNumber(entry.value, 5);
    switch (entry.type) {
        case C_OBJ_T::RoomEnemy:
            return number;
        case C_OBJ_T::RoomTrap:
            return "-" + number;
        case C_OBJ_T::RoomWeapon:
        case C_OBJ_T::RoomAddHealth:
            return "+" + number;
        case C_OBJ_T::RoomMultiplyHealthParam:
            return "x" + number;
        default:
            return {};
    }
}
}  // namespace

// The widest label of the packaged levels, drawn: its white text lies on its plate, and the
// plate in its room's inside.
TEST(RoomScene, ThePlateOfTheWidestPackagedLabelFitsItsTextInsideItsRoom) {
    RoomRun run;
    lastwall::CellObject widest;
    float widestWidth = 0;
    // RoomRun's constructor has already copied the packaged levels, so the scan works before Open,
    // and level 909 is written only after it and cannot take part. Directory order is unspecified,
    // so which of several equally wide labels is kept may vary.
    for (const auto& file : std::filesystem::directory_iterator(run.levels())) {
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const lastwall::LevelReadResult read = lastwall::LevelFromJson(text);
        ASSERT_TRUE(read.level) << file.path();
        for (const auto& column : read.level->columns)
            for (const auto& room : column.columnCells)
                for (const auto& entry : *room.cellObjects)
                    if (const float width = LineWidth(LabelText(entry), 1); width > widestWidth) {
                        widestWidth = width;
                        widest = entry;
                    }
    }
    SCOPED_TRACE(LabelText(widest));
    // Guards the scan itself: if it had found only short labels, the drawing checks below would
    // prove nothing about long ones.
    ASSERT_GE(LabelText(widest).size(), 6u);
    run.WriteLevel(
        909, LevelJson({{{{kHero, 5}}}, {{{static_cast<int>(widest.type), widest.value, 0}}}}));
    run.Open(909);
    run.runtime().RunUntil([&] { return !run.hero()->isLockMovePlayer; }, 10);
    // Drawing is switched on only now, and the frames after it give the picture its contents
    // before any pixel is read.
    run.frontEnd().SetDrawEveryFrame(true);
    run.runtime().RunFrames(2);

    const OffscreenRenderer& picture = *run.frontEnd().picture();
    auto colour = [&](int x, int y) {
        // The row is flipped because y grows upwards in ScreenOf's coordinates and downwards in
        // the picture. The lowest byte of a pixel is its red, followed by green and blue.
        const uint32_t p = picture.PixelAt(x, picture.height() - 1 - y);
        return std::array<int, 3>{static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff),
                                  static_cast<int>(p >> 16 & 0xff)};
    };
    // Enemies and traps have red plates, the other kinds blue ones. The colour tests use ranges,
    // so blended pixels near the plate's colour still count.
    const bool red =
        widest.type == lastwall::C_OBJ_T::RoomEnemy || widest.type == lastwall::C_OBJ_T::RoomTrap;
    auto isPlate = [&](std::array<int, 3> c) {
        return red ? c[0] > 200 && c[1] < 80 && c[2] > 30 && c[2] < 130
                   : c[0] < 80 && c[1] > 50 && c[1] < 140 && c[2] > 200;
    };
    auto isInk = [](std::array<int, 3> c) { return c[0] > 225 && c[1] > 225 && c[2] > 225; };

    auto* label = run.room(1)->GetComponentInChildren<lastwall::HealthBar>();
    ASSERT_NE(label, nullptr);
    const Vec2 centre = RoomRun::ScreenOf(label->transform()->position());
    // The extremes start inverted, so the first matching pixel replaces both sides. A right edge
    // still at -1 means that nothing was found, which the ASSERT lines after the loop catch.
    int plateLeft = 1 << 20, plateRight = -1, inkLeft = 1 << 20, inkRight = -1, plateTop = -1;
    for (int y = static_cast<int>(centre.y) - 30; y <= static_cast<int>(centre.y) + 30; ++y)
        for (int x = static_cast<int>(centre.x) - 200; x <= static_cast<int>(centre.x) + 200; ++x) {
            const auto c = colour(x, y);
            if (isPlate(c)) {
                plateLeft = std::min(plateLeft, x);
                plateRight = std::max(plateRight, x);
                plateTop = std::max(plateTop, y);
            }
            // Only rows within 10 px of the label's centre count as text, so white pixels
            // elsewhere in the search window do not widen the ink.
            if (isInk(c) && std::abs(y - centre.y) < 10) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    ASSERT_GE(inkRight, 0) << "no text drawn";
    ASSERT_GE(plateRight, 0) << "no plate drawn";
    EXPECT_LT(plateLeft, inkLeft);
    EXPECT_GT(plateRight, inkRight);

    const lastwall::Cell* room = run.room(1);
    const Vec3 at = room->transform()->position();
    // The room's inside is relative to the room's position, so its two corners are moved there
    // before they are turned into screen points.
    const Vec2 low = RoomRun::ScreenOf(at + Vec3{room->inside.x, room->inside.y, 0});
    const Vec2 high = RoomRun::ScreenOf(
        at + Vec3{room->inside.x + room->inside.width, room->inside.y + room->inside.height, 0});
    EXPECT_GE(plateLeft, low.x);
    EXPECT_LE(plateRight, high.x);
    EXPECT_LE(plateTop, high.y);
}

// The plates of a full stack of long numbers and a fallen enemy stay in their room's inside
// (the enemy falls backwards, away from the hero, from the room's last place).
TEST(RoomScene, LabelsAndFallenUnitsStayInsideTheirRoom) {
    RoomRun run;
    // Room 2 holds four objects with long numbers, one plate each. Room 1 has an enemy of 3, which
    // a hero of 10 is sure to beat, for the fall checked at the end.
    run.WriteLevel(910, LevelJson({{{{kHero, 10}}},
                                   {{{kEnemy, 3, 1}},
                                    {{kEnemy, 1900000, 2},
                                     {kTrap, 1234567, 1},
                                     {kWeapon, 999999, 1},
                                     {kAdd, 888888, 1}}}}));
    run.Open(910);
    run.runtime().RunUntil([&] { return !run.hero()->isLockMovePlayer; }, 10);
    run.runtime().RunFrames(2);
    auto inside = [](const lastwall::Cell& room) {
        const Vec3 at = room.transform()->position();
        return Rect{at.x + room.inside.x, at.y + room.inside.y, room.inside.width,
                    room.inside.height};
    };
    const Rect stack = inside(*run.room(2));
    int plates = 0;
    for (auto* label : run.room(2)->gameObject()->GetComponentsInChildren<lastwall::HealthBar>()) {
        const auto* rect = label->GetComponent<RectTransform>();
        // sizeDelta is in the label's own units; the accumulated scale turns it into world units,
        // in which the room's rectangle is given.
        const Vec3 scale = label->transform()->lossyScale();
        const float x = label->transform()->position().x - 8 * scale.x;
        const float y = label->transform()->position().y;
        const float halfWidth = rect->sizeDelta().x * 0.5f * scale.x;
        const float halfHeight = rect->sizeDelta().y * 0.5f * scale.y;
        SCOPED_TRACE(label->healthTxt->text());
        EXPECT_GE(x - halfWidth, stack.x - 1e-3f);
        EXPECT_LE(x + halfWidth, stack.x + stack.width + 1e-3f);
        EXPECT_LE(y + halfHeight, stack.y + stack.height + 1e-3f);
        ++plates;
    }
    // Without this count the checks in the loop would also pass if no label had been found.
    EXPECT_EQ(plates, 4);

    run.Drop(1);
    run.Settle();
    auto* enemy = run.room(1)->GetComponentInChildren<lastwall::RoomEnemy>(true);
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(enemy->isDie);
    run.runtime().RunFrames(120);  // the fall is over
    const Rect room = inside(*run.room(1));
    auto* body = enemy->enemyObj->GetComponentInChildren<SkeletonRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_GE(body->bounds().min().x, room.x - 1e-3f);
    EXPECT_LE(body->bounds().max().x, room.x + room.width + 1e-3f);
}

TEST(RoomScene, AnEmptyRoomEndsItsColumn) {
    RoomRun run;
    // The add 1 above the empty room is lost with the rest of its column, which leaves one item.
    // Room numbers run on across columns: 0 is the hero's, 1 the empty one and 2 the third
    // column's.
    run.WriteLevel(907, LevelJson({{{{kHero, 5}}}, {{}, {{kAdd, 1}}}, {{{kAdd, 2}}}}));
    LogCapture log;
    run.Open(907);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "RoomGridManager::ERROR CELL IS EMPTY. CANT LOAD THIS LEVEL"));
    EXPECT_EQ(run.manager()->avalableCellsList.size(), 3u);  // the empty room stays
    EXPECT_EQ(run.manager()->currentNumRoomItems, 1);
    EXPECT_EQ(run.room(2)->cellObjects->size(), 1u);  // the third column is built
}
