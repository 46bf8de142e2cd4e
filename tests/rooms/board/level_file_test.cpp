/*
 * Follows a room level from LevelData to JSON text and back, and then through the check that
 * decides whether it can be played. Reading and checking are separate steps: LevelFromJson gives
 * no level only when the text is not a JSON object, and otherwise repairs what it can and lists
 * warnings. CheckLevel then judges the level that was read and returns an empty text or the reason
 * for refusing it, with the place. A level that reads without trouble can therefore still be
 * refused.
 */
#include <gtest/gtest.h>

#include "rooms/board/level_file.h"

using namespace lastwall;

namespace {
// Several values differ on purpose from what a missing key would give, such as the inactive enemy,
// the separate hero column and the item ids, so a key lost in writing or reading shows up in the
// test.
LevelData TwoColumns() {
    LevelData level;
    level.numWeaponNabor = 2;
    level.maxColumnOnScreen = 3;
    level.isPlayerSeparateColumn = true;
    level.columns.resize(2);
    CellData hero;
    // The braces give type, value, isActive, idItem and objectGO in that order. Value and idItem
    // are both plain numbers, so swapping them would still compile.
    hero.cellObjects->push_back({C_OBJ_T::RoomPlayer, 5, true, 0, {}});
    hero.cellObjects->push_back({C_OBJ_T::RoomTrap, 2, true, 3, {}});
    level.columns[0].columnCells.push_back(hero);
    CellData enemy;
    enemy.cellObjects->push_back({C_OBJ_T::RoomEnemy, 4, false, 6, {}});
    level.columns[1].columnCells.push_back(enemy);
    return level;
}
}  // namespace

TEST(RoomLevelFile, ARecordReadBackKeepsItsColumnsRoomsKindsValuesAndIds) {
    const LevelData written = TwoColumns();
    const std::string json = LevelToJson(written);
    // objectGO is left out of the text, and after reading it is empty again.
    EXPECT_EQ(json.find("objectGO"), std::string::npos);
    // The order of the keys is part of the format here: the count comes before the long list of
    // columns.
    EXPECT_LT(json.find("mixObjectsCount"), json.find("columns"));
    LevelReadResult read = LevelFromJson(json);
    ASSERT_TRUE(read.level);
    EXPECT_TRUE(read.warnings.empty());
    // This refers into read, which therefore has to stay alive until the end of the test.
    const LevelData& level = *read.level;
    EXPECT_EQ(level.numWeaponNabor, 2);
    EXPECT_TRUE(level.isPlayerSeparateColumn);
    ASSERT_EQ(level.columns.size(), 2u);
    const auto& first = *level.columns[0].columnCells[0].cellObjects;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].type, C_OBJ_T::RoomTrap);
    EXPECT_EQ(first[1].value, 2);
    EXPECT_EQ(first[1].idItem, 3);
    const CellObject& enemy = (*level.columns[1].columnCells[0].cellObjects)[0];
    EXPECT_EQ(enemy.type, C_OBJ_T::RoomEnemy);
    EXPECT_FALSE(enemy.isActive);
    EXPECT_EQ(enemy.idItem, 6);
    EXPECT_FALSE(enemy.objectGO);
}

TEST(RoomLevelFile, MissingKeysKeepTheirDefaultsAndWrongTypesReadTheirsWithAWarning) {
    LevelReadResult read = LevelFromJson(
        R"({"maxColumnOnScreen":"three","columns":[{"columnCells":[{"cellObjects":[)"
        R"({"type":1,"value":7,"objectGO":{"x":1}},{"type":4,"value":true},5]}]}],"extra":1})");
    ASSERT_TRUE(read.level);
    // A value of the wrong type falls back to the default, here 0, which the board layout in turn
    // treats as 3.
    EXPECT_EQ(read.level->maxColumnOnScreen, 0);
    const auto& objects = *read.level->columns[0].columnCells[0].cellObjects;
    ASSERT_EQ(objects.size(), 2u);  // the entry 5 is no object and is left out
    EXPECT_TRUE(objects[0].isActive);
    EXPECT_EQ(objects[0].idItem, kNoItemId);
    EXPECT_EQ(objects[1].value, 0);
    // One warning each for the text in maxColumnOnScreen, the true in value and the entry 5, in
    // the order of the file. The unknown key extra and the stored objectGO are passed over without
    // one.
    ASSERT_EQ(read.warnings.size(), 3u);
    EXPECT_NE(read.warnings[0].find("maxColumnOnScreen"), std::string::npos);
    EXPECT_NE(read.warnings[1].find("cellObjects[1].value"), std::string::npos);
    // Without a JSON object at the top there is nothing to fill in defaults for, so no level comes
    // back at all.
    EXPECT_FALSE(LevelFromJson("not json").level);
    EXPECT_FALSE(LevelFromJson("[1]").level);
}

TEST(RoomLevelFile, LevelZeroIsTheResourceNamedWithTheBareDigit) {
    EXPECT_EQ(LevelResourceName(0), "RoomLevels/roomLevel0");
    EXPECT_EQ(LevelResourceName(12), "RoomLevels/roomLevel12");
}

// Levels the board could build but a player could never finish are refused too.
TEST(RoomLevelFile, ALevelThatCannotBePlayedOrFinishedIsRefusedWithWhereItFails) {
    struct Case {
        const char* name;
        std::string json;
        std::string error;  // empty: playable
    };
    // Shared by the three rows below that leave the hero with nothing to take, each for a
    // different reason.
    const std::string nothingToTake =
        "room level 4: nothing on the board to take (objects with a number below 1 are left out, "
        "rooms above an empty room are not built)";
    // Kinds are plain numbers in the text: 0 is the hero, 6 the RoomKey and 7 a door, which does
    // not count as something to take. A kind 5 entry without a value still counts in the first
    // row, whereas kind 1 with a value of 0 is left out. The rows for two heroes, a hero not first
    // and an unknown kind give the hero no value, yet their own error is expected, so those checks
    // must come before the one for power 0.
    const Case cases[] = {
        {"playable",
         R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0,"value":1},{"type":5}]}]}]})",
         ""},
        {"playable with a door and an object left out",
         R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0,"value":5}]}]},)"
         R"({"columnCells":[{"cellObjects":[{"type":7},{"type":1,"value":0},{"type":1,"value":2}]}]}]})",
         ""},
        {"hero alone", R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0,"value":1}]}]}]})",
         nothingToTake},
        {"every object left out",
         R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0,"value":5},{"type":4,"value":0}]}]},)"
         R"({"columnCells":[{"cellObjects":[{"type":1,"value":-3},{"type":7}]}]}]})",
         nothingToTake},
        {"the objects above an empty room",
         R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0,"value":5}]}]},)"
         R"({"columnCells":[{"cellObjects":[]},{"cellObjects":[{"type":1,"value":2}]}]}]})",
         nothingToTake},
        {"the hero above an empty room",
         R"({"columns":[{"columnCells":[{"cellObjects":[]},{"cellObjects":[{"type":0,"value":5}]}]},)"
         R"({"columnCells":[{"cellObjects":[{"type":1,"value":2}]}]}]})",
         "room level 4: the hero at column 0, room 1, entry 0 is never placed: room 0 below it is "
         "empty, and the board ends the column there"},
        {"a hero without power",
         R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0,"value":0},{"type":3,"value":2}]}]}]})",
         "room level 4: the hero at column 0, room 0, entry 0 has power 0 and can take nothing"},
        {"an inactive counted object",
         R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0,"value":5}]},)"
         R"({"cellObjects":[{"type":1,"value":2},{"type":6,"isActive":false}]}]}]})",
         "room level 4: the RoomKey at column 0, room 1, entry 1 is inactive: the hero passes over "
         "it and the level never ends"},
        {"no columns", R"({"columns":[]})", "room level 4: the level has no columns"},
        {"no hero", R"({"columns":[{"columnCells":[{"cellObjects":[{"type":1,"value":1}]}]}]})",
         "room level 4: the level has no hero"},
        {"two heroes",
         R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0}]},{"cellObjects":[{"type":0}]}]}]})",
         "room level 4: a second hero at column 0, room 1, entry 0"},
        {"hero not first",
         R"({"columns":[{"columnCells":[]},{"columnCells":[{"cellObjects":[{"type":1},{"type":0}]}]}]})",
         "room level 4: the hero is not first in its room at column 1, room 0, entry 1"},
        {"unknown kind",
         R"({"columns":[{"columnCells":[{"cellObjects":[{"type":0},{"type":12}]}]}]})",
         "room level 4: unknown kind 12 at column 0, room 0, entry 1"},
    };
    for (const Case& c : cases) {
        LevelReadResult read = LevelFromJson(c.json);
        // Every text must be readable, so that a refusal comes from CheckLevel and not from the
        // reader. Stopping here also avoids using an empty level on the next line.
        ASSERT_TRUE(read.level) << c.name;
        // The 4 is the level number that the messages begin with. The whole text is compared, so a
        // change of wording in CheckLevel has to be made in the table too.
        EXPECT_EQ(CheckLevel(*read.level, 4), c.error) << c.name;
    }
}
