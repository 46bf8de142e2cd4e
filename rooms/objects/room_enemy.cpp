#include "rooms/objects/room_enemy.h"

#include <algorithm>

#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "rooms/objects/health_bar.h"

namespace lastwall {

int RoomEnemy::ValidEnemyId(int id, int count) {
    if (count <= 0 || (id >= 0 && id < count)) return id;
    const int valid = std::clamp(id, 0, count - 1);
    engine::Log::Error("RoomEnemy:: enemyId=", id, " is outside the ", count,
                       " units of the battle; unit ", valid, " stands in");
    return valid;
}

void RoomEnemy::Start() {
    dieDelay = 0;
    enemyId = static_cast<int16_t>(ValidEnemyId(enemyId, kUnitKinds));
    engine::Log::Debug("RoomEnemy:: enemyId=", enemyId, " power=", power);
    // The unit's own picture stands in for the pooled unit of the battle.
    if (iconItem) {
        iconItem->sprite =
            engine::Sprites::LoadOrPlaceholder("Sprites/zombie" + std::to_string(enemyId));
        iconItem->sortingOrder = order;
    }
    ShowLabel(power, C_OBJ_T::RoomEnemy, kNoItemId, isFirstObjectInCellOnStart);
}

void RoomEnemy::OnEnable() {
    isDie = false;
    if (HealthBar* label = FindHealthBar()) label->gameObject()->SetActive(true);
}

void RoomEnemy::Update() {
    if (power != 0 || isDie) return;
    isDie = true;
    if (HealthBar* label = FindHealthBar()) {
        label->SetHealthBar(0, C_OBJ_T::RoomEnemy, kNoItemId, false, {});
        label->gameObject()->SetActive(false);
    }
    StartCoroutine(Die());
}

engine::Routine RoomEnemy::Die() {
    co_await engine::WaitForSeconds{dieDelay};
    ++PlayerProfile::levelKilledZombie;
    // A fallen unit: lying on its side, greyed.
    if (iconItem) {
        iconItem->color = {0.55f, 0.55f, 0.55f, 1};
        iconItem->transform()->SetLocalEulerAngles({0, 0, 90});
    }
    co_await engine::WaitForSeconds{3};
    gameObject()->SetActive(false);
    transform()->SetParent(nullptr);
}

}  // namespace lastwall
