#include <gtest/gtest.h>

#include "core/tables/whole_file.h"
#include "rooms/board/level_file.h"
#include "rooms/generator/room_level_generator.h"
#include "rooms/generator/winnability_check.h"
#include "rooms/room_run.h"
#include "support/build_paths.h"

using namespace lastwall;

// A generated level played in the room scene along the generator's route, room by room, is won
// with the power the generator counted.
TEST(GeneratedRoomLevel, ThePlannedRouteWinsInTheRoomScene) {
    RoomLevel row;
    row.numLevel = 7;
    row.countCells = 6;
    row.countObjects = 9;
    row.countObjInLastCell = 2;
    row.heroStartPower = 12;
    row.Enemy = 4;
    row.Weapon = 1;
    row.AddHealth = 1;
    row.MultiplyHealthParam = 1;
    row.Trap = 1;
    row.Chest = 1;
    row.unitEndID = 2;
    row.numWeaponNabor = 2;
    row.weaponEndID = 1;
    row.trapEndID = 3;
    row.ChestStartRandom = 10;
    row.ChestEndRandom = 20;
    row.parPLAYER_PCT = PLAYER_PCT::randomCell;
    row.randomObjectsParam = 40;
    row.mixDeepObjects = 2;
    row.mixCellsCount = 2;
    row.CountDontMixLastCell = 1;
    SeededRoomRandom random(11);
    RoomLevelGenerator generator(random);
    const GeneratedRoomLevel level = generator.GenerateRoomLevel(row);
    ASSERT_EQ(CheckGeneratedLevel(level.level, 7, level.route), "");

    lastwall::testing::RoomRun run;
    run.WriteLevel(7, LevelToJson(level.level));
    run.Open(7, 7);
    run.runtime().RunUntil([&] { return run.hero() && !run.hero()->isLockMovePlayer; }, 10);
    ASSERT_EQ(run.manager()->currentNumRoomItems, 9);
    // The victory hides the hero, so it is held from here on.
    const engine::Handle hero(run.hero());
    // Rooms are numbered in board order: column after column, each from its lowest room.
    auto numberOf = [&](const RoomAddress& place) {
        int number = 0;
        for (int c = 0; c < place.c; ++c)
            number += static_cast<int>(level.level.columns[c].columnCells.size());
        return number + place.r;
    };
    for (const RoomAddress& place : level.route) {
        run.Drop(numberOf(place));
        run.Settle();
        ASSERT_GT(hero->power, 0) << "column " << place.c << ", room " << place.r;
    }
    EXPECT_EQ(run.manager()->currentNumRoomItems, 0);
    EXPECT_EQ(hero->power, level.level.maxPowerObjecs);
    run.runtime().RunUntil([&] { return run.manager()->State == GameState::Success; }, 5);
    EXPECT_EQ(run.manager()->State, GameState::Success);
}

// The packaged levels the build generated are read by the room scene, every counted object on
// the board.
TEST(GeneratedRoomLevel, PackagedLevelsBuildTheirBoards) {
    for (int number : {4, 45, 130}) {
        const std::optional<std::string> text =
            ReadWholeFile(lastwall::testing::ResourceDir() + "/RoomLevels/roomLevel" +
                          std::to_string(number) + ".json");
        ASSERT_TRUE(text) << number;
        const LevelData level = *LevelFromJson(*text).level;
        int counted = 0;
        for (const ColumnData& column : level.columns)
            for (const CellData& cell : column.columnCells)
                for (const CellObject& entry : *cell.cellObjects)
                    counted += entry.type != C_OBJ_T::RoomPlayer && entry.type != C_OBJ_T::RoomDoor;
        lastwall::testing::RoomRun run;
        run.Open(number, number);
        ASSERT_TRUE(run.manager()) << number;
        EXPECT_EQ(run.manager()->currentNumRoomItems, counted) << number;
        EXPECT_TRUE(run.hero()) << number;
    }
}
