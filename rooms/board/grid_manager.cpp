/*
 * Turns a level record into the playing board. Start picks the level number and loads the record,
 * and GenerateLevel then works through it in a fixed order: layout, enemy ids, unit pool, rooms
 * with their objects, the shift of the whole board, backdrop, camera. The record is edited on the
 * way, as entries that are left out and the hero's own entry are erased from lists the rooms
 * share. The camera steps come last because they read the hero's final world position. A missing
 * manager, menu or help window costs only a warning, while a level that cannot be loaded sends the
 * player back to the menu scene.
 */
#include "rooms/board/grid_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/waves/game_level_setup.h"
#include "core/feedback/icons_items_manager.h"
#include "core/profile/player_profile.h"
#include "core/shell/scenes_names.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "rooms/board/board_layout.h"
#include "rooms/board/cell.h"
#include "rooms/board/help_panel.h"
#include "rooms/board/level_file.h"
#include "rooms/hero/landing_rule.h"
#include "rooms/hero/room_player.h"
#include "rooms/objects/health_bar.h"
#include "rooms/objects/room_bonus.h"
#include "rooms/objects/room_chest.h"
#include "rooms/objects/room_enemy.h"
#include "rooms/objects/room_trap.h"
#include "rooms/objects/room_weapon.h"
#include "rooms/ui/room_game_manager.h"
#include "rooms/ui/room_menu_manager.h"

namespace lastwall {

namespace {
// Every enemy's unit id made one the battle has, so that the pool is stocked with the units the
// enemies take (an id outside the list takes its stand-in, with an error line).
void ValidateEnemyIds(LevelData& level) {
    // With no battle setup in the scene the ids are checked against RoomEnemy's own number of
    // kinds, so they are still brought into a known range.
    const GameLevelSetup* setup = GameLevelSetup::Instance.get();
    const int units = setup && !setup->enemyArray.empty()
                          ? static_cast<int>(setup->enemyArray.size())
                          : RoomEnemy::kUnitKinds;
    // Rewrites the record itself, so PreloadRoomUnits and Spawn both see the corrected id.
    for (ColumnData& column : level.columns)
        for (CellData& room : column.columnCells)
            for (CellObject& entry : *room.cellObjects)
                if (entry.type == C_OBJ_T::RoomEnemy)
                    entry.idItem = RoomEnemy::ValidEnemyId(entry.idItem, units);
}

// The pool holds one battle unit for every enemy of the level, by unit id.
void PreloadRoomUnits(const LevelData& level) {
    const GameLevelSetup* setup = GameLevelSetup::Instance.get();
    if (!setup || setup->enemyArray.empty()) {
        engine::Log::Warning("GridManager:: no battle units: room enemies stand as pictures");
        return;
    }
    // One counter for each unit id. The ids index it directly with no range test, so
    // ValidateEnemyIds has to run first.
    std::vector<int> counts(setup->enemyArray.size(), 0);
    for (const ColumnData& column : level.columns)
        for (const CellData& room : column.columnCells)
            for (const CellObject& entry : *room.cellObjects)
                if (entry.type == C_OBJ_T::RoomEnemy && !LeftOut(entry))
                    ++counts[static_cast<size_t>(entry.idItem)];
    // Ids that no enemy uses, and units without an object, are passed over. Three enemies with id
    // 2 lead to a single preload call for three copies.
    for (size_t id = 0; id < counts.size(); ++id)
        if (counts[id] > 0 && setup->enemyArray[id].gOUnit)
            SpawnSystemHelper::PreloadObject(setup->enemyArray[id].gOUnit, counts[id]);
}

// The object's component, drawn at its place in the room's stack.
template <class T>
T* Prepare(engine::GameObject* go, int index) {
    auto* object = go->GetComponent<T>();
    // Entry 0 gets order 0 and entry 2 gets -2, so the object nearest the front of the stack has
    // the highest order.
    object->order = static_cast<int16_t>(-index);
    return object;
}
}  // namespace

void GridManager::Awake() {
    if (IconsItemsManager::Instance)
        IconsItemsManager::Instance->CheckLoadRoomIcons();
    else
        engine::Log::Warning(className, "no icon registry: the room objects keep their pictures");
}

void GridManager::Start() {
    // The value -100 means that no particular level was asked for, and levelRoomPlaying then stays
    // as it is.
    if (PlayerProfile::loadNeedlevelRoomPlaying != -100)
        PlayerProfile::levelRoomPlaying = PlayerProfile::loadNeedlevelRoomPlaying;
    engine::Log::Debug(className, "Start levelRoomPlaying=", PlayerProfile::levelRoomPlaying);
    std::optional<LevelData> level = LoadLevel(PlayerProfile::levelRoomPlaying);
    if (!level) {
        // The board would stay empty with no way out.
        engine::Log::Error(className, "room level ", PlayerProfile::levelRoomPlaying,
                           " cannot be played; back to the home scene");
        engine::SceneManager::LoadScene(std::string(platform::EnumName(SCENES_NAMES::Menu)));
        return;
    }
    // The board has to stand before the tutorial is asked for, since the hero and the room objects
    // exist only from here on.
    GenerateLevel(*level);
    if (RoomMenuManager::Instance)
        RoomMenuManager::Instance->ShowNextTutorial(true);
    else
        engine::Log::Warning(className, "no room menu for the lesson");
}

bool GridManager::AddPlayerToCell(Cell* cell, int power) {
    // An occupied room is refused before anything is created, so a false result leaves no stray
    // hero behind.
    if (cell->isOccupied) return false;
    engine::GameObject* hero = engine::Instantiate(*playerTemplate, cell->transform()->position(),
                                                   engine::Quat::Identity());
    hero->SetName("Hero");
    // The place -1 is the hero's mark in the layout rule. PlaceObject resets isOccupied, which is
    // why the flag is set after this call.
    cell->PlaceObject(hero, -1, 1, isMiniRooms);
    cell->isOccupied = true;
    rp = hero->GetComponent<RoomPlayer>();
    rp->currentCell = cell;
    rp->power = power;
    cell->HighlightCell(false, false);
    cell->playerObj = hero;
    // Runs last so that the room and the power are already on the hero when it sets itself up.
    rp->InitializePlayer();
    return true;
}

// Creates the object for one entry under the room and copies the entry's numbers into its
// component. The caller places it afterwards with Cell::PlaceObject. A null result means there is
// nothing to place or count.
engine::GameObject* GridManager::Spawn(const CellObject& entry, int index, Cell& room,
                                       const LevelData& level) {
    // Decided by the index in the list as it stands now. Behind a hero entry the other objects
    // start at index 1, so none of them counts as first.
    const bool first = index == 0;
    auto make = [&](const engine::Template* t) {
        return engine::Instantiate(*t, room.transform());
    };
    engine::GameObject* go = nullptr;
    switch (entry.type) {
        case C_OBJ_T::RoomEnemy: {
            go = make(enemyTemplate);
            auto* enemy = Prepare<RoomEnemy>(go, index);
            enemy->power = entry.value;
            enemy->enemyId = static_cast<int16_t>(entry.idItem);
            enemy->isFirstObjectInCellOnStart = first;
            break;
        }
        case C_OBJ_T::RoomBonus:
        case C_OBJ_T::RoomAddHealth:
        case C_OBJ_T::RoomMultiplyHealthParam:
        case C_OBJ_T::RoomCoins:
        case C_OBJ_T::RoomGems: {
            go = make(bonusTemplate);
            auto* bonus = Prepare<RoomBonus>(go, index);
            bonus->bonusType = BonusKindOf(entry.type, bonus->bonusType);
            bonus->idType = entry.idItem;
            bonus->value = entry.value;
            // Coins and gems share the bonus component but are never flagged as first, even at the
            // front of the stack.
            bonus->isFirstObjectInCellOnStart =
                first && entry.type != C_OBJ_T::RoomCoins && entry.type != C_OBJ_T::RoomGems;
            break;
        }
        case C_OBJ_T::RoomWeapon: {
            go = make(weaponTemplate);
            auto* weapon = Prepare<RoomWeapon>(go, index);
            weapon->weaponType = RoomWeapon::GetGunTypeByID(entry.idItem, level.numWeaponNabor);
            weapon->value = entry.value;
            weapon->isFirstObjectInCellOnStart = first;
            break;
        }
        case C_OBJ_T::RoomTrap: {
            go = make(trapTemplate);
            auto* trap = Prepare<RoomTrap>(go, index);
            trap->damage = entry.value;
            trap->trapTypeId = entry.idItem;
            trap->isFirstObjectInCellOnStart = first;
            break;
        }
        case C_OBJ_T::RoomChest:
            go = make(chestTemplate);
            Prepare<RoomChest>(go, index)->requiredPower = entry.value;
            break;
        case C_OBJ_T::RoomKey:
            go = make(keyTemplate);
            Prepare<RoomKey>(go, index);
            break;
        // The hero comes in through AddPlayerToCell and a door has no object, so both leave the
        // pointer null.
        case C_OBJ_T::RoomPlayer:
        case C_OBJ_T::RoomDoor:
            break;
    }
    return go;
}

// Builds the whole board from a record that has passed CheckLevel, which vouches for a single hero
// standing first in its room and not above an empty one. The loops below rely on that.
void GridManager::GenerateLevel(LevelData& level) {
    isMiniRooms = level.isMiniRooms;
    RoomGameManager* manager = RoomGameManager::Instance.get();
    if (!manager) engine::Log::Warning(className, "no room game manager: nothing is counted");
    const BoardLayout board = LayOutBoard(level, columnSpacing, rowSpacing);
    engine::Log::Debug(className, "GenerateLevel columns=", level.columns.size(),
                       " rooms=", board.roomCount, " CountObjecs=", level.CountObjecs);
    // Ids first, pool second: the pool counts by id, and an id outside the battle's list would
    // index past the counters.
    ValidateEnemyIds(level);
    PreloadRoomUnits(level);
    const engine::Template* cellTemplate = isMiniRooms ? miniRoomTemplate : roomTemplate;
    int number = 0;
    // Runs through board.rooms in step with the two loops. The layout has a slot for every room of
    // the record, including those that are never built.
    size_t slot = 0;
    for (size_t x = 0; x < level.columns.size(); ++x) {
        auto& cells = level.columns[x].columnCells;
        for (size_t y = 0; y < cells.size(); ++y, ++slot) {
            const BoardLayout::Room& place = board.rooms[slot];
            engine::GameObject* roomObject =
                engine::Instantiate(*cellTemplate, place.position, engine::Quat::Identity(),
                                    levelObject ? levelObject->transform() : nullptr);
            // Sets the place once more now that the parent is known, so the room starts at the
            // layout's position whatever the parent's own offset.
            roomObject->transform()->SetPosition(place.position);
            roomObject->SetName("Cell" + std::to_string(number));
            Cell* room = roomObject->GetComponent<Cell>();
            // Registered before the test for an empty stack, so the empty room that ends a column
            // is also in the manager's list and has a number.
            if (manager) manager->avalableCellsList.push_back(room);
            room->numOrderCell = number++;
            auto& list = cells[y].cellObjects;
            if (list->empty()) {
                engine::Log::Error("RoomGridManager::ERROR CELL IS EMPTY. CANT LOAD THIS LEVEL");
                // The break skips the loop's own ++slot, so the rest of the column is added here.
                // In a column of 4 rooms that stops at y = 1, slot is 1 past the column's start;
                // adding 3 makes it 4, the first slot of the next column.
                slot += cells.size() - y;
                break;
            }
            room->cellObjects = list;
            // A counted object that could never be taken would leave the level unwinnable.
            for (size_t i = list->size(); i-- > 0;) {
                // This pass finishes before anything is spawned, so that the indexes and the stack
                // size used for placing count only the entries that stay. Going from the back, an
                // erase moves only entries already looked at.
                const CellObject& entry = (*list)[i];
                if (LeftOut(entry)) {
                    engine::Log::Error(className, "column ", x, " room ", y, " entry ", i, ": ",
                                       platform::EnumName(entry.type), " with number ", entry.value,
                                       " is left out");
                    list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            for (size_t i = list->size(); i-- > 0;) {
                // From the back to the front, so the hero at index 0 comes last. The others are
                // placed while the hero's entry still counts: with two objects behind it they get
                // places 1 and 2 of 3. Coming last also keeps the room occupied, since each
                // PlaceObject call clears that flag.
                CellObject& entry = (*list)[i];
                if (entry.type == C_OBJ_T::RoomPlayer) {
                    AddPlayerToCell(room, entry.value);
                    // The hero is no object to take, so its entry goes. The entry reference is
                    // dead after the erase, hence the continue.
                    list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                engine::GameObject* go = Spawn(entry, static_cast<int>(i), *room, level);
                if (!go) continue;
                room->PlaceObject(go, static_cast<int>(i), static_cast<int>(list->size()),
                                  isMiniRooms);
                // Ties the entry to its object, so code that works on the shared list can reach
                // what stands in the room.
                entry.objectGO = go;
                // Counts what was really spawned, not the record's CountObjecs, so entries that
                // are left out or have no object do not add to it.
                if (manager) ++manager->currentNumRoomItems;
            }
        }
    }
    const float w = board.roomWidth;
    const float g = board.width;
    engine::Log::Debug(className, "GenerateLevel currentNumRoomItems=",
                       manager ? manager->currentNumRoomItems : 0, " G=", g, " T=", board.topRow);
    if (levelObject) {
        const engine::Vec3 at = levelObject->transform()->position();
        // The rooms are children of this object and move with it. The x is the centre of the first
        // room in a row G wide centred on 0: with round numbers, w = 4 and G = 12 give a row from
        // -6 to 6 and a first room centred on -4.
        levelObject->transform()->SetPosition({w * 0.5f - g * 0.5f, -2, at.z});
    }
    // The backdrop is as wide as the board and 3 units more on either side, under its middle.
    if (bglevelObject) {
        bglevelObject->SetSize({g + 6, bglevelObject->size().y});
        const engine::Vec3 at = bglevelObject->transform()->localPosition();
        bglevelObject->transform()->SetLocalPosition({0, at.y, at.z});
    }

    float duration = 0;
    engine::Camera* camera = engine::Camera::main();
    RoomPlayer* hero = rp.get();
    if (hero) {
        hero->movementBoundsX = {0, 0};
        hero->movementBoundsY = {0, 0};
    }
    const engine::Vec3 p = camera ? camera->transform()->position() : engine::Vec3{};
    // Planned after the board has been shifted, because the hero's world x changes with its
    // parent.
    const FlyOver plan = PlanFlyOver(board, p, hero ? hero->transform()->position().x : 0);
    if (plan.kind != FlyOver::Kind::None && hero) {
        hero->MoveCameraOnStartToPoint(plan.start, plan.end, plan.heroPoint, plan.duration);
        duration = plan.duration;
    } else {
        // Without a fly-over the interface is shown at once and duration stays 0, so the help
        // window does not wait either.
        if (RoomMenuManager::Instance) RoomMenuManager::Instance->ShowUIAfterStart();
        engine::Log::Debug("RoomGridManager::Camerafly::NO Camerafly");
    }
    // Comes after the fly-over has been handed to the hero, whose camera points and movement
    // bounds it reads.
    if (camera && hero) CoverCameraViews(*camera, *hero);
    if (level.maxPowerObjecs >= HealthBar::ShortFormThreshold() &&
        PlayerProfile::СountShowHelpRoomWin() <= PlayerProfile::SetСountShowHelpRoomWin)
        StartCoroutine(ShowHelpPanel(duration));
}

void GridManager::CoverCameraViews(const engine::Camera& camera, const RoomPlayer& hero) {
    engine::SpriteRenderer* backdrop = bglevelObject.get();
    if (!backdrop) return;
    // Every point the camera may stand at: where it is, the fly-over's ends, the pan's corners.
    const engine::Vec2 centre = backdrop->transform()->position().xy();
    // The lower and the upper corner of the pan are enough, as x and y are measured separately
    // below.
    const engine::Vec2 points[] = {camera.transform()->position().xy(),
                                   hero.startCameraPoint.xy(),
                                   hero.endCameraPoint.xy(),
                                   {hero.movementBoundsX.x, hero.movementBoundsY.x},
                                   {hero.movementBoundsX.y, hero.movementBoundsY.y}};
    // The greatest distance from the backdrop's centre on each axis. The backdrop grows evenly to
    // both sides, so the farther side decides.
    engine::Vec2 reach;
    for (engine::Vec2 point : points) {
        reach.x = std::max(reach.x, std::abs(point.x - centre.x));
        reach.y = std::max(reach.y, std::abs(point.y - centre.y));
    }
    // The orthographic size is half the view's height. With a reach of 3, a size of 5 and an
    // aspect of 0.5, the width needed is 2 * (3 + 2.5) = 11.
    const float halfHeight = camera.orthographicSize;
    const engine::Vec2 view{2 * (reach.x + halfHeight * camera.aspect()),
                            2 * (reach.y + halfHeight)};
    const engine::Vec2 size = backdrop->size();
    // The board's width and 3 units on either side, wider or taller where a view would show
    // past the backdrop's edge.
    if (view.x > size.x || view.y > size.y)
        backdrop->SetSize({std::max(size.x, view.x), std::max(size.y, view.y)});
}

engine::Routine GridManager::ShowHelpPanel(float duration) {
    // The wait lasts as long as the fly-over, so the window opens only when the camera has
    // arrived.
    co_await engine::WaitForSeconds{duration};
    PlayerProfile::СountShowHelpRoomWin(PlayerProfile::СountShowHelpRoomWin() + 1);
    if (HelpPanel::Instance)
        HelpPanel::Instance->OpenHelpWin();
    else
        engine::Log::Warning(className, "no help window in this scene");
}

}  // namespace lastwall
