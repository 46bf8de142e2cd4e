/*
 * Puts the playable hero into the battle scene and connects him to the controls. AddHero makes the
 * joystick first, because every hero model is handed a pointer to it, then the models under one
 * holder, then the touch area with its marker and the listener. The menu and the pool are looked
 * up; when one is absent its links are skipped and the rest is still built. The preload requests
 * only go on the pool's lists here, so they must be in before the pool works through them.
 */
#include "content/scenes/playing_hero.h"

#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/dynamic_joystick.h"
#include "battle/hero/moving_player_btn_ui.h"
#include "battle/hero/player_controller.h"
#include "battle/ui/menu_manager.h"
#include "battle/weapons/get_touch_listener.h"
#include "content/templates/hero.h"
#include "content/ui/ui_builder.h"
#include "core/profile/player_profile.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace lastwall::content {

namespace {
// The hero's feet on top of the wall.
constexpr engine::Vec3 kHeroStart{-6.3f, 0.95f, 0};
// The touch area lies in front of every unit, so presses on the field reach it.
constexpr float kTouchAreaDepth = -5;

MenuManager* BattleMenu() {
    return engine::FindObjectOfType<MenuManager>(true);
}

// Players follows the order of HeroGunTypes, so an index into one fits the other. All models stand
// at the same point, and each gets the joystick even when the joystick's canvas is switched off.
void AddSwitch(DynamicJoystick* joystick) {
    engine::GameObject* holder = engine::CreateObject("CharacterHolder");
    // The battle menu hides the hero when the victory panel opens.
    if (MenuManager* menu = BattleMenu()) menu->CharacterHolder = holder;
    auto* switcher = holder->AddComponent<CharacterManagerBySlot>();
    for (GunType type : HeroGunTypes()) {
        engine::GameObject* go = engine::Instantiate(HeroModelTemplate(type), holder->transform());
        go->transform()->SetPosition(kHeroStart);
        auto* hero = go->GetComponent<PlayerController>();
        hero->_joystick = joystick;
        switcher->Players.push_back(hero);
    }
}

engine::Transform* AddAimMarker() {
    engine::GameObject* aim = engine::CreateObject("AimTarget");
    aim->transform()->SetPosition({0, 0, -1});
    aim->transform()->SetLocalScale({0.35f, 0.35f, 1});
    auto* picture = aim->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::LoadOrPlaceholder("Sprites/button_round");
    picture->color = {1, 0.25f, 0.2f, 0.8f};
    picture->sortingOrder = 60;
    return aim->transform();
}

void AddTouchArea() {
    engine::GameObject* area = engine::CreateObject("MovingPlayerBtnUI");
    area->transform()->SetPosition({0, 0, kTouchAreaDepth});
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    // Centred on the origin, the box reaches from -20 to 20 across and from -10 to 10 up. As a
    // trigger it takes presses without pushing bodies.
    box->SetSize({40, 20});
    box->SetIsTrigger(true);
    auto* touch = area->AddComponent<MovingPlayerBtnUI>();
    touch->aimTarget = AddAimMarker();
    // The battle menu shows the touch area while the field is played.
    if (MenuManager* menu = BattleMenu()) menu->MovingPlayerBtnUI = area;
    engine::CreateObject("GetTouchListener")->AddComponent<GetTouchListener>();
}

DynamicJoystick* AddJoystick() {
    engine::Canvas* canvas = MakeCanvas("JoystickCanvas", 5);
    engine::RectTransform* area =
        MakeRect(canvas->transform(), "DynamicJoystick", Place::At({0, 0}, {0, 0}, {640, 720}));
    area->SetPivot({0, 0});
    // Fully transparent: it gives the area a surface for presses without showing anything.
    area->gameObject()->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    // The middle of the 640 by 720 area is at 320, 360, so this offset centres the ring 200 units
    // from both the left and the bottom edge.
    engine::Image* ring =
        MakeImage(area->transform(), "Background", "Sprites/button_round",
                  Place::At({0.5f, 0.5f}, {-120, -160}, {220, 220}), {1, 1, 1, 0.45f});
    engine::Image* knob = MakeImage(ring->transform(), "Handle", "Sprites/button_round",
                                    Place::At({0.5f, 0.5f}, {0, 0}, {100, 100}), {1, 1, 1, 0.8f});
    auto* joystick = area->gameObject()->AddComponent<DynamicJoystick>();
    joystick->background = ring->gameObject()->GetComponent<engine::RectTransform>();
    joystick->handle = knob->gameObject()->GetComponent<engine::RectTransform>();
    // The null check comes first, so the control mode is asked for only when profile data is
    // loaded; without data the joystick stays hidden.
    canvas->gameObject()->SetActive(PlayerProfile::gameData &&
                                    PlayerProfile::IsControlByJoystick());
    return joystick;
}
}  // namespace

void AddHero() {
    if (SpawnSystemHelper* pool = engine::FindObjectOfType<SpawnSystemHelper>(true)) {
        // The two lists are matched by index, so each template needs its count pushed along with
        // it.
        pool->objectsToPreload.push_back(&TracerTemplate());
        pool->objectsToPreloadTimes.push_back(24);
        pool->objectsToPreload.push_back(&ShellTemplate());
        pool->objectsToPreloadTimes.push_back(12);
    }
    AddSwitch(AddJoystick());
    AddTouchArea();
}

}  // namespace lastwall::content
