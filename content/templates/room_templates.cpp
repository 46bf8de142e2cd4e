#include "content/templates/room_templates.h"

#include <string>

#include "battle/hero/player_controller.h"
#include "content/templates/hero.h"
#include "content/ui/ui_builder.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rooms/board/board_layout.h"
#include "rooms/board/cell.h"
#include "rooms/hero/character_manager_by_rooms.h"
#include "rooms/hero/room_player.h"
#include "rooms/objects/health_bar.h"
#include "rooms/objects/room_bonus.h"
#include "rooms/objects/room_chest.h"
#include "rooms/objects/room_enemy.h"
#include "rooms/objects/room_trap.h"
#include "rooms/objects/room_weapon.h"

namespace lastwall::content::room_templates {

namespace {
constexpr float kRoomPictureHeight = 2.1f;
// The room picture's inside (its wall and floor) in fractions of the picture, from its left
// and top edges: the stone frame is 20 of its 256 pixels on three sides and 36 below.
constexpr float kInsideFrom = 20.0f / 256, kInsideRight = 236.0f / 256,
                kInsideBottom = 220.0f / 256;
// World units per label canvas unit.
constexpr float kLabelScale = 0.01f;
// The plate in canvas units at its narrowest; it widens to fit a longer number. Neighbours in a
// stack take turns in two rows above their objects, both rows under the room's top bricks and
// the lower one over the units' heads.
constexpr engine::Vec2 kLabelSize{84, 32};
constexpr int kLabelFont = 26;
constexpr float kObjectLabelHeight = 0.69f;
// The texts stand this far left of the label's point (the label's rule); the plate goes with them.
constexpr float kLabelTextShift = 8;
// The template picture of icon objects: icons are scaled to half its height.
constexpr float kIconTemplateHeight = 1.7f;
// The battle's units stand in the rooms at this scale, their feet this far below the object.
constexpr float kUnitScale = 0.6f;
constexpr float kUnitFloor = -0.7f;

engine::SpriteRenderer* Picture(engine::Transform* parent, const std::string& name,
                                const std::string& sprite, int order = 0) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::LoadOrPlaceholder(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

engine::SpriteRenderer* Stretched(engine::Transform* parent, const std::string& name,
                                  const std::string& sprite, engine::Vec2 size, int order,
                                  engine::Color color = engine::Color::White()) {
    engine::SpriteRenderer* renderer = Picture(parent, name, sprite, order);
    renderer->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    renderer->SetSize(size);
    renderer->color = color;
    return renderer;
}

// The number label: a world-space plate with an active and a dimmed text.
void AddLabel(engine::GameObject& owner, float height) {
    engine::GameObject* go = engine::CreateObject("HealthBar", owner.transform());
    go->transform()->SetLocalScale({kLabelScale, kLabelScale, 1});
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({kLabelSize.x, kLabelSize.y});
    go->transform()->SetLocalPosition({0, height, -0.1f});
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
    canvas->sortingOrder = 100;
    auto* bar = go->AddComponent<HealthBar>();
    bar->canvas = canvas;
    const Place plate = Place::Stretch(-kLabelTextShift, 0, kLabelTextShift, 0);
    engine::Image* plain =
        MakeImage(go->transform(), "BG", "Sprites/label_plate", plate, {0.12f, 0.12f, 0.16f, 0.9f});
    engine::Image* coloured = MakeImage(go->transform(), "BGColor", "Sprites/label_plate", plate);
    bar->GO_HealthBarBG = plain->gameObject();
    bar->IMG_HealthBarBG = plain;
    bar->GO_HealthBarBG_Color = coloured->gameObject();
    bar->IMG_HealthBarBG_Color = coloured;
    bar->healthTxt = MakeText(go->transform(), "Text", "", kLabelFont, Place::Stretch());
    bar->healthTxtInActive =
        MakeText(go->transform(), "TextInActive", "", kLabelFont, Place::Stretch());
    bar->healthTxt->wrap = false;
    bar->healthTxtInActive->wrap = false;
}

engine::GameObject* Border(engine::Transform* parent, const std::string& name, engine::Vec2 size,
                           engine::Color color) {
    engine::SpriteRenderer* border =
        Stretched(parent, name, "Sprites/room_border", size, 50, color);
    border->gameObject()->SetActive(false);
    return border->gameObject();
}

void BuildRoom(engine::GameObject& go, float width) {
    const engine::Vec2 size{width - 0.1f, kRoomPictureHeight};
    auto* cell = go.AddComponent<Cell>();
    cell->inside = {size.x * (kInsideFrom - 0.5f), size.y * (0.5f - kInsideBottom),
                    size.x * (kInsideRight - kInsideFrom), size.y * (kInsideBottom - kInsideFrom)};
    cell->spriteRenderer = Stretched(go.transform(), "Picture", "Sprites/room_cell", size, -200);
    cell->spriteList = {cell->spriteRenderer->sprite};
    auto* body = go.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    cell->rb = body;
    auto* box = go.AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    cell->box = box;
    cell->room_borderRed = Border(go.transform(), "room_borderRed", size, {1, 0.2f, 0.2f, 1});
    cell->room_borderGreen = Border(go.transform(), "room_borderGreen", size, {0.2f, 1, 0.3f, 1});
    engine::SpriteRenderer* shade =
        Stretched(go.transform(), "room_empty", "Sprites/room_shade", size, 60);
    cell->room_empty = shade->gameObject();
}

// The switch of the battle's hero models, one per gun type, drawn at the rooms' scale. It
// comes before the hero component, which picks a model when it is created.
void AddHeroModels(engine::GameObject& lifted) {
    engine::GameObject* holder = engine::CreateObject("CharacterHolder", lifted.transform());
    holder->transform()->SetLocalPosition({0, kUnitFloor, 0});
    holder->transform()->SetLocalScale({kUnitScale, kUnitScale, 1});
    auto* switcher = holder->AddComponent<CharacterManagerByRooms>();
    for (GunType type : HeroGunTypes()) {
        engine::GameObject* model =
            engine::Instantiate(HeroModelTemplate(type), holder->transform());
        model->transform()->SetLocalPosition({});
        switcher->Players.push_back(model->GetComponent<PlayerController>());
    }
}

// An object that shows an icon in place of its template picture.
template <class T>
T* IconObject(engine::GameObject& go) {
    auto* object = go.AddComponent<T>();
    engine::GameObject* icon = engine::CreateObject("Icon", go.transform());
    auto* renderer = icon->AddComponent<engine::SpriteRenderer>();
    renderer->sprite =
        engine::Sprite::Placeholder("RoomObject", {kIconTemplateHeight, kIconTemplateHeight});
    object->iconItem = renderer;
    AddLabel(go, kObjectLabelHeight);
    return object;
}
}  // namespace

const engine::Template& Room() {
    static const engine::Template t{
        "Cell", [](engine::GameObject& go) { BuildRoom(go, BoardLayout::kRoomWidth); }};
    return t;
}

const engine::Template& MiniRoom() {
    static const engine::Template t{
        "CellMini", [](engine::GameObject& go) { BuildRoom(go, BoardLayout::kMiniRoomWidth); }};
    return t;
}

const engine::Template& Hero() {
    static const engine::Template t{
        "Hero", [](engine::GameObject& go) {
            go.SetTag("Player");
            // A body of its own: the room it stands in carries a body that rests between drags.
            go.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
            auto* box = go.AddComponent<engine::BoxCollider2D>();
            box->SetSize({0.5f, 1.1f});
            box->SetIsTrigger(true);
            engine::GameObject* lifted = engine::CreateObject("PlayerObject", go.transform());
            AddHeroModels(*lifted);
            AddLabel(*lifted, 0.95f);
            auto* hero = go.AddComponent<RoomPlayer>();
            hero->PlayerObject = lifted;
        }};
    return t;
}

const engine::Template& Enemy() {
    static const engine::Template t{"RoomEnemy", [](engine::GameObject& go) {
                                        auto* enemy = go.AddComponent<RoomEnemy>();
                                        engine::SpriteRenderer* picture =
                                            Picture(go.transform(), "Icon", "Sprites/zombie0");
                                        picture->transform()->SetLocalScale({-0.5f, 0.5f, 1});
                                        enemy->iconItem = picture;
                                        enemy->unitScale = kUnitScale;
                                        AddLabel(go, kObjectLabelHeight);
                                    }};
    return t;
}

const engine::Template& Bonus() {
    static const engine::Template t{"RoomBonus",
                                    [](engine::GameObject& go) { IconObject<RoomBonus>(go); }};
    return t;
}

const engine::Template& Weapon() {
    static const engine::Template t{"RoomWeapon",
                                    [](engine::GameObject& go) { IconObject<RoomWeapon>(go); }};
    return t;
}

const engine::Template& Trap() {
    static const engine::Template t{"RoomTrap",
                                    [](engine::GameObject& go) { IconObject<RoomTrap>(go); }};
    return t;
}

const engine::Template& Chest() {
    static const engine::Template t{
        "RoomChest", [](engine::GameObject& go) {
            auto* chest = go.AddComponent<RoomChest>();
            auto add = [&](const char* name, const char* sprite) {
                engine::SpriteRenderer* r = Picture(go.transform(), name, sprite);
                r->transform()->SetLocalScale({0.35f, 0.35f, 1});
                chest->iconItems.push_back(r);
                return r->gameObject();
            };
            chest->closedChest = add("closedChest", "Icons/RoomChests/chest0");
            chest->openedChest = add("openedChest", "Icons/RoomChests/chest2");
            chest->openedChestNoLight = add("openedChestNoLight", "Icons/RoomChests/chest1");
        }};
    return t;
}

const engine::Template& Key() {
    static const engine::Template t{"RoomKey", [](engine::GameObject& go) {
                                        auto* key = go.AddComponent<RoomKey>();
                                        engine::SpriteRenderer* r =
                                            Picture(go.transform(), "Icon", "Icons/RoomKeys/key0");
                                        r->transform()->SetLocalScale({0.35f, 0.35f, 1});
                                        key->iconItem = r;
                                    }};
    return t;
}

}  // namespace lastwall::content::room_templates
