/*
 * Runs the level generator both as a whole and one stage at a time. Whole runs pass a row to
 * GenerateRoomLevel and look at the board, the route and the row errors that come back. The staged
 * tests set roomLevelInfo first, then call Layout, BuildKindList or a placing, valuing or ordering
 * step themselves and read the generator's own fields, so the order of those calls matters.
 * Randomness comes from a fixed seed where the result should hold for ordinary draws, and from
 * Picks where a roll has to land on a known end of its range.
 */
#include "rooms/generator/room_level_generator.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/log.h"
#include "rooms/generator/picks.h"
#include "rooms/generator/winnability_check.h"

using namespace lastwall;

namespace {

// A small row: hero plus rooms holding only enemies, valued room by room.
RoomLevel Row(int cells, int objects, int inLastRoom,
              PLAYER_PCT hero = PLAYER_PCT::separateColumn) {
    RoomLevel row;
    row.numLevel = 7;
    row.countCells = cells;
    row.countObjects = objects;
    // The enemies account for the whole object count, so no other kind has to be set for the row
    // to add up.
    row.Enemy = objects;
    row.countObjInLastCell = inLastRoom;
    row.heroStartPower = 10;
    row.unitEndID = 3;
    row.parPLAYER_PCT = hero;
    return row;
}

// Reads the grid kept inside the generator, so it works right after Layout, before any object has
// a value.
std::vector<int> RoomsPerColumn(const RoomLevelGenerator& generator) {
    std::vector<int> rooms;
    for (const ColumnData& column : generator.cellGrid)
        rooms.push_back(static_cast<int>(column.columnCells.size()));
    return rooms;
}

}  // namespace

TEST(RoomLevelGenerator, SlotsAndColumnsFollowTheRoomCountAndTheHeroRule) {
    SeededRoomRandom random(5);
    RoomLevelGenerator generator(random);
    // The 9 slots include the hero's own: 1 goes to the first room and 2 to the last as asked, and
    // the 6 left over come to 2 for each of the three middle rooms.
    EXPECT_EQ(generator.DistributeSlots(5, 9, 2), (std::vector<int>{1, 2, 2, 2, 2}));

    struct Case {
        PLAYER_PCT hero;
        std::vector<int> roomsPerColumn;
    } cases[] = {
        {PLAYER_PCT::separateColumn, {1, 3, 3}},
        {PLAYER_PCT::firstCellColumn, {3, 3, 1}},
    };
    // Seven rooms make three columns under both rules. With separateColumn the short column is the
    // hero's, giving 1, 3, 3; with firstCellColumn his column is filled like the next one and the
    // short column comes last, giving 3, 3, 1.
    for (const Case& c : cases) {
        generator.roomLevelInfo = Row(7, 8, 1, c.hero);
        // One generator serves both cases, so the grid is emptied to keep the columns of the first
        // case out of the second count.
        generator.cellGrid.clear();
        generator.Layout();
        EXPECT_EQ(generator.numColumns, 3);
        EXPECT_EQ(RoomsPerColumn(generator), c.roomsPerColumn);
        // Object indexes run on from the hero's 0 in creation order.
        EXPECT_EQ(generator.indexesOfObjectInCellGrid[0][0], std::vector<int>{0});
    }
}

TEST(RoomLevelGenerator, TwoRoomsHaveNoMiddleRoomToGrow) {
    SeededRoomRandom random(1);
    RoomLevelGenerator generator(random);
    EXPECT_EQ(generator.DistributeSlots(2, 2, 1), (std::vector<int>{1, 1}));
    // One object more than the two rooms hold: the slot left over fails the row.
    const GeneratedRoomLevel level = generator.GenerateRoomLevel(Row(2, 2, 1));
    // Stops the test when no error was recorded, because front() on an empty vector is undefined.
    ASSERT_FALSE(level.rowErrors.empty());
    // Two enemies and the hero need 3 slots while the two rooms offer 1 + 1, so the reported
    // remainder is 1.
    EXPECT_NE(level.rowErrors.front().find("нераспределенные слоты:1"), std::string::npos);
    // One enemy and the hero fill the two single slots exactly, so the same generator now accepts
    // the row.
    EXPECT_TRUE(generator.GenerateRoomLevel(Row(2, 1, 1)).rowErrors.empty());

    // The hero's room has no room to swap with but itself and the last one: it stays.
    engine::LogCapture log;
    // The capture is opened ahead of this call because the warning is raised during generation.
    const GeneratedRoomLevel mixed =
        generator.GenerateRoomLevel(Row(2, 1, 1, PLAYER_PCT::randomCell));
    EXPECT_EQ((*mixed.level.columns[0].columnCells[0].cellObjects)[0].type, C_OBJ_T::RoomPlayer);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "level:7::randomCell with 2 rooms: no room to swap the hero's with"));
}

// Checks how ids are spread over the objects of one kind. Five enemies of 0..2 end with id 3, one
// past the range, and a lone enemy of 3..3 gets 4. A lone enemy of a wider range takes the pick as
// it is, 2 or 5, with nothing added. Multipliers and traps are not spread in this way: with the
// highest pick they repeat one id, giving 2, 2 and 3, 3, 3.
TEST(RoomLevelGenerator, OrderedKindsGiveTheirLastObjectOneIdMore) {
    struct Case {
        const char* what;
        ROOMS_OBJECT_TYPES kind;
        int count;
        int first;
        int last;
        Picks picks;
        std::vector<int> ids;
    } cases[] = {
        {"one enemy of a single id", ROOMS_OBJECT_TYPES::Enemy, 1, 3, 3, Picks::Lowest(), {4}},
        {"one enemy of 2..5, lowest pick",
         ROOMS_OBJECT_TYPES::Enemy,
         1,
         2,
         5,
         Picks::Lowest(),
         {2}},
        {"one enemy of 2..5, highest pick",
         ROOMS_OBJECT_TYPES::Enemy,
         1,
         2,
         5,
         Picks::Highest(),
         {5}},
        {"two keys", ROOMS_OBJECT_TYPES::Key, 2, 0, 0, Picks::Lowest(), {0, 2}},
        {"five enemies of 0..2",
         ROOMS_OBJECT_TYPES::Enemy,
         5,
         0,
         2,
         Picks::Seeded(4),
         {0, 0, 1, 1, 3}},
        {"three weapons of 0..4", ROOMS_OBJECT_TYPES::Weapon, 3, 0, 4, Picks::Highest(), {0, 1, 3}},
        {"two multipliers",
         ROOMS_OBJECT_TYPES::MultiplyHealthParam,
         2,
         0,
         0,
         Picks::Highest(),
         {2, 2}},
        {"three traps of 0..3, random",
         ROOMS_OBJECT_TYPES::Trap,
         3,
         0,
         3,
         Picks::Highest(),
         {3, 3, 3}},
    };
    // The cases are taken by non-const reference because drawing goes through Range, which is not
    // a const member.
    for (Case& c : cases) {
        RoomLevelGenerator generator(c.picks);
        RoomLevel row;
        row.countObjects = c.count;
        // The enemy and weapon ranges are filled in for every case; the count set in the switch
        // decides which kind is built.
        row.unitStartID = row.weaponStartID = c.first;
        row.unitEndID = row.weaponEndID = c.last;
        row.trapEndID = c.last;
        switch (c.kind) {
            case ROOMS_OBJECT_TYPES::Enemy:
                row.Enemy = c.count;
                break;
            case ROOMS_OBJECT_TYPES::Key:
                row.Key = c.count;
                break;
            case ROOMS_OBJECT_TYPES::Weapon:
                row.Weapon = c.count;
                break;
            case ROOMS_OBJECT_TYPES::MultiplyHealthParam:
                row.MultiplyHealthParam = c.count;
                break;
            default:
                // Traps are the one kind in the table that reaches the default branch. A new kind
                // needs its own branch, or its count would be added as traps.
                row.Trap = c.count;
        }
        generator.roomLevelInfo = row;
        generator.BuildKindList();
        const auto& ids = generator.idTypesObject[c.kind];
        EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), c.ids) << c.what;
        // The hero has an entry in front of the counted objects, hence one more than the count.
        // The assertion also guards the index 0 read below.
        ASSERT_EQ(generator.cellObjectsFullNabor.size(), static_cast<size_t>(c.count) + 1);
        EXPECT_EQ(generator.cellObjectsFullNabor[0], "PLAYER") << c.what;
    }
}

// Checks two passes that move kinds within the list. A position in the list is an object index, so
// the position decides which room an object lands in: here 0 is the hero, 1 to 3 are the middle
// room and 4 is the last room.
TEST(RoomLevelGenerator, PlacementPassesPutKeysLastInTheirRoomAndEndTheListWithAChest) {
    Picks picks = Picks::Lowest();
    RoomLevelGenerator generator(picks);
    // Hero, one middle room of 3 slots, the last room of 1.
    generator.roomLevelInfo = Row(3, 4, 1);
    generator.Layout();
    ASSERT_EQ(generator.indexesOfObjectInCellGrid[1][0], (std::vector<int>{1, 2, 3}));
    std::vector<std::string> kinds{"PLAYER", "Key", "Enemy", "Enemy", "Enemy"};
    // The key leaves index 1 for index 3, the last slot of the middle room, so the enemies of that
    // room come before it.
    generator.SetObjectToSomePartList(kinds, ROOMS_OBJECT_TYPES::Key);
    EXPECT_EQ(kinds, (std::vector<std::string>{"PLAYER", "Enemy", "Enemy", "Key", "Enemy"}));
    // The room has one slot fewer for the next placed object.
    EXPECT_EQ(generator.cellObjectCountMain.count(3), 0u);
    // The map is keyed by slot count and lists the rooms of that size, so the middle room has gone
    // from the entry for 3 to the entry for 2.
    EXPECT_EQ(generator.cellObjectCountMain[2].back(), (RoomAddress{1, 0}));

    std::vector<std::string> list{"PLAYER", "Chest", "Enemy", "Weapon"};
    generator.SetObjectToEndOrder(list, ROOMS_OBJECT_TYPES::Enemy);
    // The order of the two calls decides the result: the enemy is sent to the end first, then the
    // chest is put behind it.
    generator.SetObjectToEndOrder(list, ROOMS_OBJECT_TYPES::Chest);
    EXPECT_EQ(list.back(), "Chest");
}

// Traces one valuing step per case. An enemy at 85 % of 10 is 8.5, stored as 9, and the power
// grows to 19; a trap at 20 % of 50 takes 10 and leaves 40. The near-equal enemy is 98 % of 72,
// about 71, which rounding to a multiple of 5 lifts to 75 and the cap brings back to 71, one below
// the hero. The chest leaves the power at 9, and its highest pick in 20..30 is 29, so the end of
// that range is not paid out.
TEST(RoomLevelGenerator, ObjectsAreValuedAgainstTheRunningPower) {
    struct Case {
        const char* what;
        ROOMS_OBJECT_TYPES kind;
        int index;
        int power;
        Picks picks;
        int value;
        int powerAfter;
    } cases[] = {
        {"first enemy at 85 %", ROOMS_OBJECT_TYPES::Enemy, 1, 10, Picks::Lowest(), 9, 19},
        {"near-equal enemy at 98 %, raised to 75, held below the hero", ROOMS_OBJECT_TYPES::Enemy,
         2, 72, Picks([](int from, int to) { return from == 95 ? to : from; }), 71, 143},
        {"trap at 20 %", ROOMS_OBJECT_TYPES::Trap, 3, 50, Picks::Lowest(), 10, 40},
        {"weapon at 24 %", ROOMS_OBJECT_TYPES::Weapon, 3, 50, Picks::Highest(), 12, 62},
        {"health bonus at 5 %", ROOMS_OBJECT_TYPES::AddHealth, 3, 50, Picks::Lowest(), 3, 53},
        {"multiplier", ROOMS_OBJECT_TYPES::MultiplyHealthParam, 3, 7, Picks::Lowest(), 2, 14},
        {"multiplier of a huge power saturates", ROOMS_OBJECT_TYPES::MultiplyHealthParam, 3,
         2'000'000'000, Picks::Lowest(), 2, 2'147'483'647},
        // A fraction of a power of 1 would round to nothing.
        {"trap against power 1", ROOMS_OBJECT_TYPES::Trap, 3, 1, Picks::Lowest(), 1, 0},
        {"enemy against power 1", ROOMS_OBJECT_TYPES::Enemy, 1, 1, Picks::Lowest(), 1, 2},
        {"chest", ROOMS_OBJECT_TYPES::Chest, 3, 9, Picks::Highest(), 29, 9},
    };
    for (Case& c : cases) {
        RoomLevelGenerator generator(c.picks);
        generator.roomLevelInfo.chanceMinimalRange = 100;
        generator.roomLevelInfo.ChestStartRandom = 20;
        generator.roomLevelInfo.ChestEndRandom = 30;
        // The single queued id has to come back as the record's idItem, whichever kind is valued.
        generator.idTypesObject[c.kind] = {2};
        // This is the running power: the call reads it to size the object and then writes back the
        // power after taking it.
        generator.powerBefore = c.power;
        const CellObject record = generator.SetCellObjectValue(c.kind, c.index);
        EXPECT_EQ(record.value, c.value) << c.what;
        EXPECT_EQ(record.idItem, 2) << c.what;
        EXPECT_EQ(generator.powerBefore, c.powerAfter) << c.what;
    }
}

TEST(RoomLevelGenerator, ChestsPayTheLowestCoinsWhenTheirRangeIsUpsideDown) {
    Picks picks = Picks::Highest();
    RoomLevelGenerator generator(picks);
    generator.roomLevelInfo.ChestStartRandom = 20;
    generator.roomLevelInfo.ChestEndRandom = 5;
    engine::LogCapture log;
    // A range from 20 down to 5 leaves nothing to draw, so the start value is paid even though
    // this source answers with the top end.
    EXPECT_EQ(generator.SetCellObjectValue(ROOMS_OBJECT_TYPES::Chest, 3).value, 20);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "ChestEndRandom=5 is below ChestStartRandom=20"));
}

TEST(RoomLevelGenerator, ANearEqualEnemyIsFollowedByOneJustBelowTheHero) {
    // Every chance roll high: near-equal enemies on, no rounding to multiples of 5.
    Picks picks([](int from, int to) { return from == 95 ? 98 : (from == 1 ? to : from); });
    RoomLevelGenerator generator(picks);
    // At 100 the near-equal branch is taken even when the chance roll comes out at its highest.
    generator.roomLevelInfo.chanceMinimalRange = 100;
    generator.idTypesObject[ROOMS_OBJECT_TYPES::Enemy] = {0, 0};
    generator.powerBefore = 100;
    // 98 % of 100 is 98, which raises the running power to 198. The flag set here makes the next
    // enemy 197, and that enemy clears it again, so two such enemies do not start a chain.
    EXPECT_EQ(generator.SetCellObjectValue(ROOMS_OBJECT_TYPES::Enemy, 2).value, 98);
    EXPECT_TRUE(generator.isRepeatMinimalRangeBybeforeObject);
    // Read between the two calls, because the second one adds its own value to powerBefore.
    const int power = generator.powerBefore;
    EXPECT_EQ(generator.SetCellObjectValue(ROOMS_OBJECT_TYPES::Enemy, 3).value, power - 1);
    EXPECT_FALSE(generator.isRepeatMinimalRangeBybeforeObject);
}

// A number is lowered when its first three digits equal those of the larger one. For 123456
// against 123999 the leading 123 drops to 122, and the pick decides the round tail, 300 or 000;
// 9876543 likewise falls to 9865000. Against 124000 the leading digits already differ, so 123456
// is returned as it is.
TEST(RoomLevelGenerator, TheLeadingDigitRuleLowersNumbersThatLookLikeTheHeros) {
    struct Case {
        int smaller;
        int larger;
        Picks picks;
        int result;
    } cases[] = {
        {123456, 123999, Picks::Lowest(), 122300},
        {123456, 123999, Picks::Highest(), 122000},
        {9876543, 9879999, Picks::Lowest(), 9865000},
        {123456, 124000, Picks::Lowest(), 123456},
    };
    for (Case& c : cases) {
        RoomLevelGenerator generator(c.picks);
        EXPECT_EQ(generator.CompareAndUpdate(c.smaller, c.larger, 3), c.result) << c.smaller;
    }
    // Zero counts as one digit, and the next two checks sit on both sides of the step from five to
    // six digits.
    EXPECT_EQ(RoomLevelGenerator::CheckSizeDigit(0), 1);
    EXPECT_EQ(RoomLevelGenerator::CheckSizeDigit(99999), 5);
    EXPECT_EQ(RoomLevelGenerator::CheckSizeDigit(100000), 6);
    // The second argument sets how many leading digits are kept, here 3.
    EXPECT_EQ(RoomLevelGenerator::GetFirstFourDigits(987654, 3), 987);
}

TEST(RoomLevelGenerator, ThreeSwapsBetweenTheOnlyTwoMixableRoomsExchangeThem) {
    SeededRoomRandom random(3);
    RoomLevelGenerator generator(random);
    generator.roomLevelInfo = Row(4, 3, 1);
    // The count is odd on purpose: with two rooms to choose from, each swap undoes the one before,
    // so three leave the pair exchanged while two would leave the board looking untouched.
    generator.roomLevelInfo.mixCellsCount = 3;
    generator.roomLevelInfo.CountDontMixLastCell = 1;
    generator.Layout();
    int number = 0;
    for (ColumnData& column : generator.cellGrid) {
        for (size_t r = 0; r < column.columnCells.size(); ++r) {
            CellData& cell = column.columnCells[r];
            // Each room gets a list of its own with one enemy, valued by the room's number in
            // board order, so its contents can be recognised wherever they end up.
            cell.cellObjects = std::make_shared<std::vector<CellObject>>(
                std::vector<CellObject>{{C_OBJ_T::RoomEnemy, number++, true, 0, {}}});
        }
    }
    // Because mixColums is called directly, the test fills the address list from the main one
    // itself, and does so before the call.
    generator.cellsAdreses = generator.cellsAdresesMain;
    generator.mixColums();
    auto at = [&](int c, int r) {
        return (*generator.cellGrid[c].columnCells[r].cellObjects)[0].value;
    };
    EXPECT_EQ(at(0, 0), 0) << "the hero's room stays";
    EXPECT_EQ(at(1, 0), 2);
    EXPECT_EQ(at(1, 1), 1);
    EXPECT_EQ(at(1, 2), 3) << "the last room is kept out";
}

TEST(RoomLevelGenerator, TheHeroIsAloneInColumnZeroOrSwappedButNeverIntoTheLastRoom) {
    // Gathers the distinct places the hero takes over 30 seeds; the checks after the loop need the
    // whole set, since a single seed proves nothing about variety.
    std::set<std::pair<int, int>> heroPlaces;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeededRoomRandom random(seed);
        RoomLevelGenerator generator(random);
        const GeneratedRoomLevel separate = generator.GenerateRoomLevel(Row(7, 10, 1));
        // Asserted before the room is read, because the lines below index straight into column 0.
        ASSERT_EQ(separate.level.columns[0].columnCells.size(), 1u);
        const auto& heroRoom = *separate.level.columns[0].columnCells[0].cellObjects;
        ASSERT_EQ(heroRoom.size(), 1u);
        EXPECT_EQ(heroRoom[0].type, C_OBJ_T::RoomPlayer);

        RoomLevel row = Row(7, 10, 1, PLAYER_PCT::randomCell);
        row.mixCellsCount = 2;
        row.CountDontMixLastCell = 1;
        // The generator has already made one level here, so this also covers a second run with a
        // different hero rule.
        const GeneratedRoomLevel mixed = generator.GenerateRoomLevel(row);
        const auto& lastColumn = mixed.level.columns.back().columnCells;
        // Looking at the first entry is enough to find the hero, because his room has a single
        // slot.
        EXPECT_NE((*lastColumn.back().cellObjects)[0].type, C_OBJ_T::RoomPlayer) << seed;
        for (size_t c = 0; c < mixed.level.columns.size(); ++c)
            for (size_t r = 0; r < mixed.level.columns[c].columnCells.size(); ++r)
                if ((*mixed.level.columns[c].columnCells[r].cellObjects)[0].type ==
                    C_OBJ_T::RoomPlayer)
                    heroPlaces.insert({static_cast<int>(c), static_cast<int>(r)});
    }
    EXPECT_GT(heroPlaces.size(), 2u);
    EXPECT_EQ(heroPlaces.count({0, 0}), 0u) << "randomCell always swaps the hero's room";
}

TEST(RoomLevelGenerator, WithoutRandomPicksTheRouteRunsRoomByRoomSlotBySlot) {
    SeededRoomRandom random(9);
    RoomLevelGenerator generator(random);
    const GeneratedRoomLevel level = generator.GenerateRoomLevel(Row(5, 8, 2));
    // The 9 slots are split 1, 2, 2, 2, 2, so indexes 1 and 2 share the first room after the
    // hero's and 7 and 8 share the last one.
    EXPECT_EQ(generator.route, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The route has one address per object, not per room, so a room of two objects appears twice.
    ASSERT_EQ(level.route.size(), 8u);
    EXPECT_EQ(level.route.front(), (RoomAddress{1, 0}));
    EXPECT_EQ(level.route.back(), (RoomAddress{2, 0}));
    // The strongest power stored in the level is the running power left after the last object was
    // valued.
    EXPECT_EQ(level.level.maxPowerObjecs, generator.powerBefore);
    EXPECT_FALSE(level.level.doneBalance);
    EXPECT_EQ(level.level.maxColumnOnScreen, 3);
}

TEST(RoomLevelGenerator, RandomPicksJumpAheadWithinTheWindowButNeverIntoTheKeptLastRooms) {
    SeededRoomRandom seeded(2);
    bool valuing = false;
    // The function reads the flag by reference, so the layout and the kinds are drawn from the
    // seed and the answers switch to the top end later, without building a new generator.
    Picks picks([&](int from, int to) { return valuing ? to : seeded.Range(from, to); });
    RoomLevelGenerator generator(picks);
    RoomLevel row = Row(5, 8, 2);
    // Set to 100 because rolls answer with their top value during ordering, and the jump has to
    // happen even then.
    row.randomObjectsParam = 100;
    row.mixDeepObjects = 2;
    row.CountDontMixLastCell = 1;
    generator.roomLevelInfo = row;
    generator.Layout();
    generator.BuildKindList();
    valuing = true;  // every pick jumps to the far end of its window
    generator.GenerateCellObjOrderOld();
    // The rooms hold indexes 1-2, 3-4, 5-6 and 7-8. The route empties 3-4, moves on to 5-6, comes
    // back for 1-2, and takes 7-8 at the end because CountDontMixLastCell keeps that room out of
    // the jumps.
    EXPECT_EQ(generator.route, (std::vector<int>{3, 4, 5, 6, 1, 2, 7, 8}));
}

TEST(RoomLevelGenerator, ALastRoomWithoutObjectsIsLeftEmptyAndFailsTheCheck) {
    SeededRoomRandom random(4);
    RoomLevelGenerator generator(random);
    const GeneratedRoomLevel level = generator.GenerateRoomLevel(Row(4, 3, 0));
    // The four rooms are one in column 0 and three in column 1, so the last room, given no slots,
    // is column 1, room 2.
    EXPECT_EQ(CheckGeneratedLevel(level.level, 7, level.route),
              "level:7:: the room at column 1, room 2 is empty");
}
