/*
 * Checks the walk that decides whether a level can be won, on the packaged lessons and on tiny
 * boards built by hand. Board and Room assemble a level in memory, and the check returns an empty
 * text for a level that passes or a message naming the first problem. The expected messages are
 * compared mostly in full, so a change of wording in the check has to be repeated here. The last
 * test ties the check's picture counts to the files on disk.
 */
#include "rooms/generator/winnability_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/tables/whole_file.h"
#include "rooms/board/level_file.h"
#include "rooms/generator/room_level_generator.h"
#include "support/build_paths.h"

using namespace lastwall;

namespace {

// Reads a lesson from the source tree, not from the build's resources.
LevelData HandMade(int number) {
    const std::optional<std::string> text =
        ReadWholeFile(lastwall::testing::SourceDir() + "/content/rooms/roomLevel" +
                      std::to_string(number) + ".json");
    EXPECT_TRUE(text);
    return *LevelFromJson(text.value_or("")).level;
}

// A default CellData already points to a list, so the objects are moved into that list and no new
// one is made.
CellData Room(std::vector<CellObject> objects) {
    CellData cell;
    *cell.cellObjects = std::move(objects);
    return cell;
}

// The hero (power 10) alone in column 0, then one column of the given rooms.
LevelData Board(std::vector<CellData> rooms) {
    LevelData level;
    level.columns.resize(2);
    level.columns[0].columnCells.push_back(Room({{C_OBJ_T::RoomPlayer, 10, true, 0, {}}}));
    level.columns[1].columnCells = std::move(rooms);
    return level;
}

}  // namespace

TEST(WinnabilityCheck, TheHandMadeLessonsAreWonUnderTheirDropRule) {
    for (int number : {0, 1}) EXPECT_EQ(CheckHandMadeLevel(HandMade(number), number), "");
    // The lesson of level 0 takes its rooms strictly in turn: with the weapon's room first the
    // hero meets the enemy 10 at power 9, though the other order would win.
    LevelData reordered = HandMade(0);
    std::swap(reordered.columns[1], reordered.columns[2]);
    // Searches for the part about the enemy, so the text around it is free to change.
    EXPECT_NE(CheckHandMadeLevel(reordered, 0)
                  .find("the RoomEnemy 10 (id 3) at column 1, room 0 is "
                        "not weaker than the hero's power 9"),
              std::string::npos);
}

TEST(WinnabilityCheck, TheRouteMustTakeEveryCountedObjectWithPowerLeft) {
    // Starting at 10, the enemy 9 gives 19, the trap 18 leaves 1 and the multiplier makes 2; with
    // the multiplier first the powers are 20, 29 and 11. The door is passed over and needs no
    // step. Stopping after the trap leaves the multiplier as the one untaken object, at power 1.
    const LevelData level = Board({Room({{C_OBJ_T::RoomEnemy, 9, true, 0, {}},
                                         {C_OBJ_T::RoomDoor, 0, true, 0, {}},
                                         {C_OBJ_T::RoomTrap, 18, true, 1, {}}}),
                                   Room({{C_OBJ_T::RoomMultiplyHealthParam, 2, true, 2, {}}})});
    struct Case {
        const char* what;
        std::vector<RoomAddress> route;
        std::string problem;
    } cases[] = {
        {"enemy, trap, multiplier", {{1, 0}, {1, 0}, {1, 1}}, ""},
        {"multiplier first", {{1, 1}, {1, 0}, {1, 0}}, ""},
        {"the trap before the multiplier would take all",
         {{1, 0}, {1, 0}},
         "level:4:: the route leaves 1 objects untaken (power 1)"},
        {"a room taken twice too often",
         {{1, 1}, {1, 1}},
         "level:4:: step 2: the room at column 1, room 1 has nothing left to take (power 20)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckGeneratedLevel(level, 4, c.route), c.problem) << c.what;

    // An enemy equal to the hero already blocks the route: 10 against 10 fails, and steps are
    // counted from 1 in the message.
    const LevelData strong = Board({Room({{C_OBJ_T::RoomEnemy, 10, true, 0, {}}})});
    EXPECT_EQ(CheckGeneratedLevel(strong, 4, {{1, 0}}),
              "level:4:: step 1: the RoomEnemy 10 (id 0) at column 1, room 0 is not weaker than "
              "the hero's power 10");
}

TEST(WinnabilityCheck, BoardsTheGameCannotShowFail) {
    struct Case {
        const char* what;
        LevelData level;
        std::string problem;
    } cases[] = {
        {"enemy unit 7", Board({Room({{C_OBJ_T::RoomEnemy, 3, true, 7, {}}})}),
         "level:2:: the RoomEnemy 3 (id 7) at column 1, room 0 has an id outside 0 to 6"},
        {"trap picture 4", Board({Room({{C_OBJ_T::RoomTrap, 3, true, 4, {}}})}),
         "level:2:: the RoomTrap 3 (id 4) at column 1, room 0 has an id outside 0 to 3"},
        {"weapon 6 of set 2", Board({Room({{C_OBJ_T::RoomWeapon, 3, true, 6, {}}})}),
         "level:2:: the RoomWeapon 3 (id 6) at column 1, room 0 has an id outside 0 to 5"},
        {"a bonus of 0",
         Board({Room(
             {{C_OBJ_T::RoomAddHealth, 0, true, 1, {}}, {C_OBJ_T::RoomKey, 0, true, 0, {}}})}),
         "level:2:: the RoomAddHealth 0 (id 1) at column 1, room 0 has no number"},
        {"an empty room", Board({Room({{C_OBJ_T::RoomKey, 0, true, 0, {}}}), Room({})}),
         "level:2:: the room at column 1, room 1 is empty"},
        {"a second hero", Board({Room({{C_OBJ_T::RoomPlayer, 3, true, 0, {}}})}),
         "level:2:: room level 2: a second hero at column 1, room 0, entry 0"},
    };
    for (Case& c : cases) {
        // The weapon set is fixed for all cases, though it matters to the weapon case alone, where
        // set 2 allows ids 0 to 5.
        c.level.numWeaponNabor = 2;
        // One step serves every board because the problem lies in the board itself. In the case of
        // the bonus of 0 that step would also leave an object untaken, yet the message names the
        // bonus, so board problems are reported ahead of leftovers.
        EXPECT_EQ(CheckGeneratedLevel(c.level, 2, {{1, 0}}), c.problem) << c.what;
    }
}

// The check's picture counts are those of the packaged art: the last id has a picture and the
// next one has none.
TEST(WinnabilityCheck, PictureCountsMatchThePackagedArt) {
    auto exists = [](const std::string& picture) {
        return std::filesystem::exists(lastwall::testing::BinaryDir() + "/resources/" + picture +
                                       ".png");
    };
    struct Case {
        const char* prefix;
        int count;
    } cases[] = {
        {"Icons/RoomTraps/trap", kTrapPictures},
        {"Icons/RoomAddHealth/addHealth", kAddHealthPictures},
        {"Icons/RoomMultiplyHealth/multiply", kMultiplierPictures},
    };
    for (const Case& c : cases) {
        // Ids start at 0, so the last picture is count - 1; this fails when a count is larger than
        // the art.
        EXPECT_TRUE(exists(c.prefix + std::to_string(c.count - 1))) << c.prefix;
        // Fails when a picture was added without raising the count.
        EXPECT_FALSE(exists(c.prefix + std::to_string(c.count))) << c.prefix;
    }
}
