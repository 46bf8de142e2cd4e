#pragma once

#include <vector>

#include "rooms/objects/room_object.h"

namespace lastwall {

// A chest: the hero opens it and books its coins to the level's bonus coins. It stays open.
class RoomChest : public RoomObject {
public:
    int requiredPower = 5;
    engine::Handle<engine::GameObject> openedChest;
    engine::Handle<engine::GameObject> openedChestNoLight;
    engine::Handle<engine::GameObject> closedChest;
    std::vector<engine::Handle<engine::SpriteRenderer>> iconItems;

    void Start() override;
    void OnEnable() override;
    void OpenChest();

private:
    engine::Routine DimOpenedChest();
};

// A key: taken by the hero, it stays where it stands.
class RoomKey : public RoomObject {
public:
    int color = 0;
    void Start() override;
};

}  // namespace lastwall
