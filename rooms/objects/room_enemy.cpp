/*
 * Runs a room enemy from its start to its removal. Start borrows a battle unit and fits it to the
 * room, or falls back to a still picture with the same label. Update waits for power to reach 0,
 * clears the label and starts the Die coroutine. From then on isDie makes LateUpdate hold the
 * fallen unit inside its room, until Die hides the object and takes it out of the room.
 */
#include "rooms/objects/room_enemy.h"

#include <algorithm>

#include "battle/enemies/smart_enemy_grounded.h"
#include "battle/waves/game_level_setup.h"
#include "battle/weapons/give_coin_when_die.h"
#include "core/profile/player_profile.h"
#include "core/shell/sorting_order_2d.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "rooms/board/cell.h"
#include "rooms/objects/health_bar.h"

namespace lastwall {

namespace {
constexpr const char* kPrefix = "RoomEnemy:: ";
// The unit stands this far below the object's point, on the room's floor.
constexpr float kUnitDrop = 0.7f;
}  // namespace

// With 7 units, id 9 becomes 6 and id -2 becomes 0. A count of 0 or less returns the id unchanged,
// because there is no last unit to clamp to, so the caller still has to check the range before
// indexing.
int RoomEnemy::ValidEnemyId(int id, int count) {
    if (count <= 0 || (id >= 0 && id < count)) return id;
    const int valid = std::clamp(id, 0, count - 1);
    engine::Log::Error("RoomEnemy:: enemyId=", id, " is outside the ", count,
                       " units of the battle; unit ", valid, " stands in");
    return valid;
}

SmartEnemyGrounded* RoomEnemy::Unit() const {
    return enemyObj ? enemyObj->GetComponent<SmartEnemyGrounded>() : nullptr;
}

void RoomEnemy::Start() {
    dieDelay = 0;
    if (iconItem) iconItem->gameObject()->SetActive(true);
    const GameLevelSetup* setup = GameLevelSetup::Instance.get();
    // Without a level setup the id is limited to the kinds that have a picture, 0 to 6, since the
    // fallback below builds the sprite name from it.
    const int units = setup ? static_cast<int>(setup->enemyArray.size()) : kUnitKinds;
    enemyId = static_cast<int16_t>(ValidEnemyId(enemyId, units));
    const engine::Template* unit =
        setup && enemyId >= 0 && enemyId < units ? setup->enemyArray[enemyId].gOUnit : nullptr;
    engine::Log::Debug(kPrefix, "enemyId=", enemyId, " template=", unit ? unit->name : "none",
                       " power=", power);
    if (unit) enemyObj = SpawnSystemHelper::GetNextObject(unit, true);
    // BorrowUnit sets up the label itself, so everything below serves only an enemy without a
    // unit.
    if (BorrowUnit()) return;
    // No unit to borrow: the unit's own picture stands in.
    engine::Log::Warning(kPrefix, "no battle unit for enemy ", enemyId, "; its picture stands");
    if (iconItem) {
        iconItem->sprite =
            engine::Sprites::LoadOrPlaceholder("Sprites/zombie" + std::to_string(enemyId));
        iconItem->sortingOrder = order;
    }
    ShowLabel(power, C_OBJ_T::RoomEnemy, kNoItemId, isFirstObjectInCellOnStart);
}

bool RoomEnemy::BorrowUnit() {
    engine::GameObject* unit = enemyObj.get();
    if (!unit) return false;
    // The unit stays inactive while it is placed and given its room values, and is switched on
    // again only after they are set.
    unit->SetActive(false);
    const engine::Vec3 at = transform()->position();
    unit->transform()->SetRotation(engine::Quat::Identity());
    unit->transform()->SetPosition({at.x, at.y - kUnitDrop, at.z});
    unit->transform()->SetParent(transform(), true);
    unit->transform()->SetLocalScale(unit->transform()->localScale() * unitScale);
    // Remembered after parenting and placing: KeepFallenUnitInside starts from this local position
    // each frame.
    unitPlaced_ = unit->transform()->localPosition();
    if (iconItem) iconItem->gameObject()->SetActive(false);
    if (auto* drop = unit->GetComponent<GiveCoinWhenDie>()) drop->SetEnabled(false);
    if (auto* sorting = unit->GetComponent<SortingOrder2D>()) {
        sorting->update = false;
        sorting->isRoomCharacter = true;
        sorting->sortingLayer = "Character";
        sorting->SetupSkeletonManual(order);
    }
    SmartEnemyGrounded* enemy = unit->GetComponent<SmartEnemyGrounded>();
    if (!enemy) return true;
    // The room label shows the number: no battle health bar above the unit.
    enemy->healthBarObjSetInEditor = nullptr;
    enemy->ResetIdUnit();
    if (enemy->isDead) enemy->StartReset();
    enemy->OnChangeOrderManual(1);
    enemy->isRoomUnit = true;
    enemy->health = power;
    enemy->currentHealth = static_cast<float>(power);
    if (enemyId == 0) {
        if (enemy->helmetPointObj) enemy->helmetPointObj->SetActive(false);
        enemy->haveHelmet = false;
    }
    unit->SetActive(true);
    enemy->OnChangeOrderManual(1);
    const engine::Vec2 offset = enemy->healthBarRoomOffsetPixel;
    // The label needs the unit's own offset, which ShowLabel cannot pass on, so this goes to
    // LabelAtOrder directly.
    if (HealthBar* label = LabelAtOrder())
        label->SetHealthBar(power, C_OBJ_T::RoomEnemy, kNoItemId, isFirstObjectInCellOnStart,
                            {offset.x, offset.y, 0});
    return true;
}

void RoomEnemy::EnableUnitCollider() {
    if (SmartEnemyGrounded* enemy = Unit())
        if (auto* box = enemy->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
}

void RoomEnemy::AttackHero() {
    if (SmartEnemyGrounded* enemy = Unit()) enemy->AnimSetTrigger("meleeRoom");
}

// Clearing isDie lets Update react to a power of 0 again, and the label that Update switched off
// comes back.
void RoomEnemy::OnEnable() {
    isDie = false;
    if (HealthBar* label = FindHealthBar()) label->gameObject()->SetActive(true);
}

void RoomEnemy::Update() {
    // Power stays 0 after the enemy is taken, so isDie keeps the following frames from starting
    // Die again.
    if (power != 0 || isDie) return;
    isDie = true;
    if (HealthBar* label = FindHealthBar()) {
        label->SetHealthBar(0, C_OBJ_T::RoomEnemy, kNoItemId, false, {});
        label->gameObject()->SetActive(false);
    }
    StartCoroutine(Die());
}

void RoomEnemy::LateUpdate() {
    if (isDie) KeepFallenUnitInside();
}

void RoomEnemy::KeepFallenUnitInside() {
    engine::GameObject* unit = enemyObj.get();
    const Cell* room = Room();
    if (!unit || !room) return;
    // Going back to the remembered place first means the shift is worked out afresh each frame and
    // does not add up.
    unit->transform()->SetLocalPosition(unitPlaced_);
    bool any = false;
    engine::Bounds body;
    for (const engine::SkeletonRenderer* skeleton :
         unit->GetComponentsInChildren<engine::SkeletonRenderer>()) {
        const engine::Bounds b = skeleton->bounds();
        // The first skeleton's bounds start the box; growing the default one would count its own
        // position as part of the body.
        if (!any) body = b;
        body.Encapsulate(b.min());
        body.Encapsulate(b.max());
        any = true;
    }
    if (!any) return;
    // Sideways only: the units stand on the frame's lower stones.
    const float x = room->ShiftInside(body.min(), body.max()).x;
    if (x != 0)
        unit->transform()->SetPosition(unit->transform()->position() + engine::Vec3{x, 0, 0});
}

engine::Routine RoomEnemy::Die() {
    co_await engine::WaitForSeconds{dieDelay};
    // A unit dies through its own battle code. The picture has none, so the kill is counted here.
    if (SmartEnemyGrounded* enemy = Unit()) {
        enemy->Die(false, false);
    } else {
        ++PlayerProfile::levelKilledZombie;
        // A fallen picture: lying on its side, greyed.
        if (iconItem) {
            iconItem->color = {0.55f, 0.55f, 0.55f, 1};
            iconItem->transform()->SetLocalEulerAngles({0, 0, 90});
        }
    }
    // The fallen enemy stays visible for three seconds. Once it is detached, Room() finds no
    // parent and returns null.
    co_await engine::WaitForSeconds{3};
    gameObject()->SetActive(false);
    transform()->SetParent(nullptr);
}

}  // namespace lastwall
