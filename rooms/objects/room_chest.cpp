/*
 * Switches a chest between its closed, opened and unlit opened pictures, and gives the chest and
 * key pictures their draw order.
 */
#include "rooms/objects/room_chest.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace lastwall {

namespace {
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void RoomChest::Start() {
    for (const auto& renderer : iconItems)
        if (renderer) renderer->sortingOrder = order;
}

// Enabling the object puts the chest back to closed, whichever picture it showed before.
void RoomChest::OnEnable() {
    Show(openedChest, false);
    Show(openedChestNoLight, false);
    Show(closedChest, true);
}

void RoomChest::OpenChest() {
    engine::Log::Debug("RoomChest::OpenChest");
    Show(openedChest, true);
    Show(closedChest, false);
    StartCoroutine(DimOpenedChest());
}

// The opened picture stays for half a second before the unlit one replaces it.
engine::Routine RoomChest::DimOpenedChest() {
    co_await engine::WaitForSeconds{0.5f};
    Show(openedChest, false);
    Show(openedChestNoLight, true);
}

void RoomKey::Start() {
    if (iconItem) iconItem->sortingOrder = order;
}

}  // namespace lastwall
