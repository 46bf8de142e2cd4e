/*
 * Builds the booster part of the battle scene: pool objects, bomb templates for the heroes, the
 * rocket strike area, the zone manager and a row of slots in the battle menu. AddBoosters runs
 * these steps in order, while the pool fill itself waits for the component's Start. Heroes, wall
 * and menu are looked up rather than passed in, so they have to exist before the call. A missing
 * hero or wall is passed over silently, and a missing menu costs only the slots.
 */
#include <string>

#include "battle/hero/player_controller.h"
#include "battle/ui/affect_zone_manager.h"
#include "battle/ui/menu_manager.h"
#include "battle/ui/slot_battle_booster.h"
#include "battle/weapons/rocket_manager.h"
#include "content/scenes/playing_scene.h"
#include "content/templates/boosters.h"
#include "content/ui/ui_builder.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace lastwall::content {

namespace {
// Slot ids run from 0 to 3; the row's width and the loop that fills it both follow this number.
constexpr int kBoosterSlots = 4;
constexpr float kSlotSize = 92;
constexpr float kSlotGap = 10;
// Along the bottom edge, clear of the wall and of the hero walking down its front, up to the
// weapon slots at the bottom right.
constexpr float kRowLeft = 300;
constexpr float kRowInset = 24;

// Fills the battle's pool with the bombs, bursts and drops on the first frame.
class BoosterPool : public engine::Component {
public:
    void Start() override {
        for (const auto& [object, copies] : BoosterPoolObjects())
            SpawnSystemHelper::PreloadObject(object, copies);
    }
};

// Gives each hero found in the scene the four bomb templates. The heroes keep addresses, not
// copies, so the templates must outlive them; a hero created after this call gets none from here.
void ArmHeroes() {
    for (PlayerController* hero : engine::FindObjectsOfType<PlayerController>(true)) {
        hero->boosterGrenade = &BombTemplate(EffectType::EXPLODE);
        hero->boosterFlash = &BombTemplate(EffectType::FLASH);
        hero->boosterMolotov = &BombTemplate(EffectType::BURNING);
        hero->boosterFreeze = &BombTemplate(EffectType::FREEZE);
    }
}

void AddStrikeArea() {
    engine::GameObject* go = engine::CreateObject("RocketManager");
    // The field between the wall and the right edge, over the enemies' lane.
    go->transform()->SetPosition({2.5f, -3, 0});
    // Centred on the object, the area covers x from -3 to 8 and y from -4.5 to -1.5. As a trigger
    // it detects overlaps without blocking what moves through it.
    auto* area = go->AddComponent<engine::BoxCollider2D>();
    area->SetSize({11, 3});
    area->SetIsTrigger(true);
    auto* rockets = go->AddComponent<RocketManager>();
    rockets->rocket = &RocketTemplate();
    rockets->bomb = &AirBombTemplate();
    rockets->sound = engine::AudioClip::Load("Sounds/rocket_launch");
}

void AddZoneManager() {
    auto* zones = engine::CreateObject("AffectZoneManager")->AddComponent<AffectZoneManager>();
    if (engine::GameObject* wall = engine::GameObject::Find("TheFortrest"))
        zones->barricadeObj = wall->transform();
    zones->barricadeBuferzoneBefore = 1;
}

void AddBoosterSlot(engine::Transform* row, int slotId, float x) {
    engine::Image* frame =
        MakeImage(row, "BoosterSlot" + std::to_string(slotId), "Sprites/slot_frame",
                  Place::At({0, 0}, {x, 0}, {kSlotSize, kSlotSize}));
    engine::Transform* root = frame->transform();
    auto* slot = frame->gameObject()->AddComponent<SlotBattleBooster>();
    slot->slotId = slotId;
    slot->typeItem = TYPE_ITEM::BOOSTER;
    slot->bgSlot = frame;
    // Both states use the frame's own sprite, so a swap between them changes nothing on screen.
    slot->bgSlot_NotSelected = slot->bgSlot_Selected = frame->sprite;
    slot->emptyInfo = MakeText(root, "Empty", "_ttlEmptySlot", 20, Place::Stretch(),
                               engine::TextAnchor::MiddleCenter, {0.7f, 0.72f, 0.8f, 1})
                          ->gameObject();
    // Invisible image over the whole slot that takes the presses. The icon is its child, so
    // switching itemInSlot off removes picture and button together, while the cooldown and the
    // count hang on the slot's root.
    engine::Image* hit = MakeImage(root, "Item", "", Place::Stretch(), {0, 0, 0, 0});
    auto* button = hit->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener([slot] { slot->ButSelectSlot(); });
    slot->itemInSlot = hit->gameObject();
    slot->iconItem = MakeImage(hit->transform(), "Icon", "", Place::Stretch(14, 14, 14, 14));
    slot->iconItem->preserveAspect = true;
    engine::Image* overlay =
        MakeImage(root, "Cooldown", "", Place::Stretch(6, 6, 6, 6), {0, 0, 0, 0.6f});
    overlay->raycastTarget = false;  // taps go through to the item's button
    overlay->type = engine::Image::Type::Filled;
    overlay->fillMethod = engine::Image::FillMethod::Vertical;
    slot->imageProgress = overlay;
    engine::RectTransform* count =
        MakeRect(root, "CountAmmo", Place::At({1, 0}, {-8, 4}, {70, 34}));
    slot->countAmmo = count->gameObject();
    slot->countAmmoTXT = MakeText(count->transform(), "Text", "0", 26, Place::Stretch(),
                                  engine::TextAnchor::MiddleRight);
}

void AddBoosterSlots() {
    MenuManager* menu = engine::FindObjectOfType<MenuManager>(true);
    // The earlier steps of AddBoosters have already run by now, so the other booster objects stay
    // in place when this returns.
    if (!menu || !menu->UI) {
        engine::Log::Error("AddBoosters: no battle menu with a play interface; no booster slots");
        return;
    }
    // Four slots and three gaps: 4 * 92 + 3 * 10 = 398. The slots start at 0, 102, 204 and 306, so
    // the last one ends exactly at the row's right edge.
    const float width = kBoosterSlots * kSlotSize + (kBoosterSlots - 1) * kSlotGap;
    engine::RectTransform* row =
        MakeRect(menu->UI->transform(), "BoosterSlots",
                 Place::At({0, 0}, {kRowLeft, kRowInset}, {width, kSlotSize}));
    for (int slot = 0; slot < kBoosterSlots; ++slot)
        AddBoosterSlot(row->transform(), slot, slot * (kSlotSize + kSlotGap));
}
}  // namespace

void AddBoosters() {
    engine::CreateObject("BoosterPool")->AddComponent<BoosterPool>();
    ArmHeroes();
    AddStrikeArea();
    AddZoneManager();
    AddBoosterSlots();
}

}  // namespace lastwall::content
