#pragma once

#include "rooms/objects/room_object.h"

namespace lastwall {

// An enemy in a room: the hero absorbs it when stronger and dies to it otherwise. It stands
// as the picture of its unit kind and counts its own kill when its power is taken.
class RoomEnemy : public RoomObject {
public:
    // The unit kinds with a picture of their own.
    static constexpr int kUnitKinds = 7;

    int power = 5;
    int16_t enemyId = 0;
    float dieDelay = 0;
    bool isDie = false;

    RoomEnemy() { thisCellType = C_OBJ_T::RoomEnemy; }

    // An id outside the battle's list of `count` units takes the last valid one (an error line).
    static int ValidEnemyId(int id, int count);

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Die();
};

}  // namespace lastwall
