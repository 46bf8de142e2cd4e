/*
 * Holds what the room objects share: finding the label and the room, setting the icon and hiding
 * the object once its number is 0. Derived classes call SetIcon and ShowLabel from Start, and
 * HideWhenTaken from Update. LabelAtOrder is meant for one call per object, as it adds to the
 * label's order and may raise the label.
 */
#include "rooms/objects/room_object.h"

#include "core/feedback/icons_items_manager.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "rooms/board/cell.h"
#include "rooms/objects/health_bar.h"

namespace lastwall {

// The child is searched by name only while the handle is empty; later calls reuse it.
HealthBar* RoomObject::FindHealthBar() {
    if (!healthBarClass)
        if (engine::Transform* child = transform()->Find("HealthBar"))
            healthBarClass = child->gameObject()->GetComponent<HealthBar>();
    return healthBarClass.get();
}

std::shared_ptr<engine::Sprite> RoomObject::IconOf(int itemId, TYPE_ITEM kind) {
    if (!IconsItemsManager::Instance) {
        engine::Log::Warning("RoomObject:: no icon registry; the template's picture stays");
        return nullptr;
    }
    return IconsItemsManager::Instance->GetIconItemByType(itemId, kind);
}

void RoomObject::SetIcon(std::shared_ptr<engine::Sprite> icon) {
    engine::SpriteRenderer* renderer = iconItem.get();
    if (!renderer) return;
    // The order is applied even without a new icon, because the template's picture then stays in
    // use.
    renderer->sortingOrder = order;
    if (!icon) return;
    const float before = renderer->sprite ? renderer->sprite->size().y : 0;
    renderer->sprite = std::move(icon);
    const float after = renderer->sprite->size().y;
    if (before > 0 && after > 0) {
        // A template picture 2 high and an icon 4 high give a factor of 2 / 4 * 0.5 = 0.25, so the
        // icon shows 1 high, half of the template's 2.
        const engine::Vec3 scale = renderer->transform()->localScale();
        renderer->transform()->SetLocalScale(scale * (before / after * 0.5f));
    }
}

Cell* RoomObject::Room() const {
    const engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<Cell>() : nullptr;
}

HealthBar* RoomObject::LabelAtOrder() {
    HealthBar* label = FindHealthBar();
    if (!label) return nullptr;
    label->order += order;
    // Neighbours in a stack stand closer than a label is wide: every other label a plate's
    // height higher.
    if (order % 2 != 0) {
        // Orders run 0, -1, -2, and -1 % 2 is -1 in C++, which is why the test compares with 0 and
        // not with 1.
        const auto* rect = label->GetComponent<engine::RectTransform>();
        const float plate = rect ? rect->sizeDelta().y * label->transform()->localScale().y : 0;
        const engine::Vec3 at = label->transform()->localPosition();
        label->transform()->SetLocalPosition({at.x, at.y + plate, at.z});
    }
    if (Cell* room = Room()) label->StayInside(room);
    return label;
}

void RoomObject::ShowLabel(int value, C_OBJ_T kind, int idItem, bool first) {
    if (HealthBar* label = LabelAtOrder()) label->SetHealthBar(value, kind, idItem, first, {});
}

void RoomObject::HideWhenTaken(int value, C_OBJ_T kind) {
    // The activeSelf test keeps an already hidden object from being handled twice.
    if (value != 0 || !gameObject()->activeSelf()) return;
    if (HealthBar* label = FindHealthBar()) label->SetHealthBar(0, kind, kNoItemId, false, {});
    gameObject()->SetActive(false);
}

}  // namespace lastwall
