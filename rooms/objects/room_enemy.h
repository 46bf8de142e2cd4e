#pragma once

#include "engine/core/handle.h"
#include "rooms/objects/room_object.h"

namespace lastwall {

class SmartEnemyGrounded;

// An enemy in a room: the hero absorbs it when stronger and dies to it otherwise. It borrows a
// pooled zombie of the battle's units; without one it stands as the picture of its unit kind
// and counts its own kill when its power is taken.
class RoomEnemy : public RoomObject {
public:
    // The unit kinds with a picture of their own.
    static constexpr int kUnitKinds = 7;

    int power = 5;
    int16_t enemyId = 0;
    float dieDelay = 0;
    bool isDie = false;
    // The borrowed unit of the battle, and its size in the room against its size in battle.
    engine::Handle<engine::GameObject> enemyObj;
    float unitScale = 1;

    RoomEnemy() { thisCellType = C_OBJ_T::RoomEnemy; }

    // An id outside the battle's list of `count` units takes the last valid one (an error line).
    static int ValidEnemyId(int id, int count);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    // The hero meets it: its unit can be hit from now on.
    void EnableUnitCollider();
    // A stronger enemy strikes the hero.
    void AttackHero();

private:
    SmartEnemyGrounded* Unit() const;
    // Dresses the borrowed unit; false when the pool has none.
    bool BorrowUnit();
    engine::Routine Die();
    // The fallen unit lies where it fell, moved sideways as far as it must to stay in its room.
    void KeepFallenUnitInside();

    engine::Vec3 unitPlaced_;
};

}  // namespace lastwall
