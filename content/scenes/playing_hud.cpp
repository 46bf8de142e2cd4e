/*
 * Builds the battle HUD inside the menu's play interface and links its widgets to a UI_UI
 * component that sits beside that interface. AddBattleHud looks for the menu first and stops with
 * an error if it or its play interface is missing. The Add helpers then each make one group of
 * widgets and store what the component needs in its fields; the weapon slots carry components of
 * their own instead. The touch area and the joystick are linked only if they already exist. The
 * menu receives the HUD last, when its fields are filled.
 */
#include "content/scenes/playing_hud.h"

#include <memory>
#include <string>

#include "battle/hero/dynamic_joystick.h"
#include "battle/hero/moving_player_btn_ui.h"
#include "battle/ui/menu_manager.h"
#include "battle/ui/slot_battle_generic.h"
#include "battle/ui/ui_ui.h"
#include "battle/waves/level_enemy_manager.h"
#include "content/ui/ui_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace lastwall::content {

namespace {
constexpr int kWeaponSlots = 4;
constexpr float kSlotSize = 120;
constexpr float kSlotGap = 12;
// The weapon icons are drawn at 256 pixels; in a slot they show at this share of it.
constexpr float kSlotIconScale = 0.36f;
const engine::Color kShade{0, 0, 0, 0.55f};
const engine::Color kHintInk{1, 0.95f, 0.7f, 1};

// HUD pictures and labels let presses through to the field, except the buttons.
template <class T>
T* Passive(T* graphic) {
    // Hands the same pointer back, so the call can wrap a maker and its result can still be
    // assigned.
    graphic->raycastTarget = false;
    return graphic;
}

engine::Image* Picture(engine::Transform* parent, const std::string& name,
                       const std::string& sprite, const Place& place,
                       engine::Color color = engine::Color::White()) {
    return Passive(MakeImage(parent, name, sprite, place, color));
}

// HUD labels lie over the sky and the field of every level range: each has a dark rim.
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                    int size, const Place& place,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::White()) {
    return Outlined(Passive(MakeText(parent, name, text, size, place, align, color)));
}

const engine::Template& BulletIconTemplate() {
    // Made on the first call and kept for the whole run, so the HUD may hold its address. The
    // builder sets no sprite, because the on and off pictures go to the HUD separately.
    static const engine::Template icon{"BulletIndicator", [](engine::GameObject& go) {
                                           auto* rect = go.AddComponent<engine::RectTransform>();
                                           rect->SetSizeDelta({7, 26});
                                           Passive(go.AddComponent<engine::Image>());
                                       }};
    return icon;
}

const engine::Template& WaveMarkerTemplate() {
    static const engine::Template marker{
        "WaveAlert", [](engine::GameObject& go) {
            auto* rect = go.AddComponent<engine::RectTransform>();
            rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {34, 34});
            Passive(go.AddComponent<engine::Image>())->sprite =
                engine::Sprites::LoadOrPlaceholder("Sprites/wave_marker");
        }};
    return marker;
}

void AddWallBar(UI_UI& hud, engine::Transform* ui) {
    hud.healthSlider = MakeBar(ui, "HealthBar", "Sprites/progress_frame", "Sprites/health_fill",
                               Place::At({0, 1}, {24, -24}, {360, 44}));
    // MakeBar is not wrapped in Passive, so the frame image on the slider's own object is made to
    // let presses through here.
    Passive(hud.healthSlider->GetComponent<engine::Image>());
    Picture(hud.healthSlider->transform(), "Wall", "Sprites/fortress_wall0",
            Place::At({0, 0.5f}, {-14, 0}, {36, 58}));
    hud.health = Label(hud.healthSlider->transform(), "Health", "0/0", 26, Place::Stretch());
}

// The enemy bar fills from the right, where the enemies come from, like its markers.
void AddEnemyBar(UI_UI& hud, engine::Transform* ui) {
    engine::Image* frame = Picture(ui, "EnemyWaveBar", "Sprites/progress_frame",
                                   Place::At({0.5f, 1}, {0, -28}, {460, 36}));
    engine::Image* fill =
        Picture(frame->transform(), "Fill", "Sprites/progress_fill", Place::Stretch(6, 6, 6, 6));
    fill->type = engine::Image::Type::Filled;
    fill->fillOrigin = 1;
    // The listener below runs only when the value changes, so the empty start has to be set
    // directly.
    fill->fillAmount = 0;
    auto* bar = frame->gameObject()->AddComponent<engine::Slider>();
    bar->interactable = false;
    // A value of 0.25 leaves the right-hand quarter of the fill visible. The captured fill is a
    // child of the slider's object and goes away with it.
    bar->onValueChanged.AddListener([fill](float value) { fill->fillAmount = value; });
    hud.enemyWavePercentSlider = bar;
    Picture(frame->transform(), "Zombie", "Sprites/zombie1",
            Place::At({1, 0.5f}, {30, 0}, {40, 54}));
    // Stretched over the frame, so a position across this panel is the same position along the
    // bar.
    hud.attentionPanel =
        MakeRect(frame->transform(), "AttentionPanel", Place::Stretch())->transform();
    hud.waveAlertPrefab = &WaveMarkerTemplate();
}

void AddAmmunition(UI_UI& hud, engine::Transform* ui) {
    engine::RectTransform* clip =
        MakeRect(ui, "ClipIndicator", Place::At({1, 0}, {-24, 160}, {800, 26}));
    auto* row = clip->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // An icon is 7 wide and the gap 1, so n icons take 8n - 1 units: 100 of them need 799 and
    // still fit into the row's 800.
    row->spacing = 1;
    row->childAlignment = engine::TextAnchor::MiddleRight;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    hud.clipIndicator = clip->transform();
    hud.bulleetIndicator = &BulletIconTemplate();
    hud.bulletImageOn = engine::Sprites::LoadOrPlaceholder("Sprites/bullet_on");
    hud.bulletImageOff = engine::Sprites::LoadOrPlaceholder("Sprites/bullet_off");
    hud.bulletTxt = Label(ui, "BulletText", "0/0", 32, Place::At({1, 0}, {-24, 192}, {200, 40}),
                          engine::TextAnchor::MiddleRight);
    // The ammunition text ends at -24 and is 200 wide, so it reaches back to -224; the clip count
    // ends 10 units to the left of that.
    hud.textClipCount = Label(ui, "ClipCount", "x0", 32, Place::At({1, 0}, {-234, 192}, {110, 40}),
                              engine::TextAnchor::MiddleRight, {1, 0.85f, 0.3f, 1});
}

void AddCoins(UI_UI& hud, engine::Transform* ui) {
    // The text ends at -184 and the icon covers -180 to -132, which keeps both left of the pause
    // button: that one takes -120 to -24 in the same corner.
    hud.coinTxt = Label(ui, "CoinText", "0", 32, Place::At({1, 1}, {-184, -32}, {220, 52}),
                        engine::TextAnchor::MiddleRight, {1, 0.9f, 0.3f, 1});
    Picture(ui, "Coin", "Icons/Currency/currency0", Place::At({1, 1}, {-132, -34}, {48, 48}));
}

engine::GameObject* Hint(engine::Transform* ui, const std::string& name, const std::string& text) {
    // Picture and text share one parent, so switching the returned object shows or hides the hint
    // as a whole. The hints are all centred at the same spot and would overlap if shown together.
    engine::RectTransform* hint = MakeRect(ui, name, Place::At({0.5f, 0.5f}, {0, -20}, {760, 170}));
    Picture(hint->transform(), "Hand", "Sprites/hint_hand",
            Place::At({0.5f, 0.5f}, {0, 40}, {96, 96}));
    Label(hint->transform(), "Text", text, 34, Place::At({0.5f, 0.5f}, {0, -50}, {760, 50}),
          engine::TextAnchor::MiddleCenter, kHintInk);
    return hint->gameObject();
}

void AddHints(UI_UI& hud, engine::Transform* ui) {
    hud.helperTouch = Hint(ui, "HelperTouch", "_hintTapToShoot");
    hud.HelperMove_Aim = Hint(ui, "HelperMove_Aim", "_hintHoldToAim");
    hud.helperGetCoin = Hint(ui, "HelperGetCoin", "_hintTapDrop");
}

void AddSpawnPanel(UI_UI& hud, engine::Transform* ui) {
    engine::RectTransform* panel =
        MakeRect(ui, "ButtonsSpawnUnits", Place::At({0, 0.5f}, {24, 120}, {150, 480}));
    engine::Button* waves = MakeButton(panel->transform(), "StartWaves", "Sprites/button_blue",
                                       "WAVES", Place::At({0, 1}, {0, 0}, {150, 56}));
    // The manager is looked up at the press, not now, so this panel can be built before it exists;
    // a press without one does nothing.
    waves->onClick.AddListener([] {
        if (LevelEnemyManager* manager = LevelEnemyManager::Instance.get())
            manager->ButIPlayManual();
    });
    for (int unit = 0; unit < 7; ++unit) {
        // Two columns 78 apart and rows 62 apart. Unit 5 gives column 5 % 2 = 1 and row 5 / 2 = 2,
        // so it stands at 78, -190; unit 6 is alone in the fourth row. The row needs the integer
        // division.
        const engine::Vec2 at{(unit % 2) * 78.0f, -66.0f - (unit / 2) * 62.0f};
        engine::Button* spawn =
            MakeButton(panel->transform(), "Unit" + std::to_string(unit), "Sprites/button_grey",
                       "Z" + std::to_string(unit), Place::At({0, 1}, at, {72, 54}));
        // The number is captured by value, since the loop variable is gone by the time of a press.
        spawn->onClick.AddListener([unit] {
            if (LevelEnemyManager* manager = LevelEnemyManager::Instance.get())
                manager->ButSpawnUnit(unit);
        });
    }
    hud.buttonsSpawnUnits = panel->gameObject();
}

std::shared_ptr<engine::Material> GreyMaterial() {
    auto grey = std::make_shared<engine::Material>("UI/Grayscale");
    grey->SetColor(engine::shader::kColor, {0.45f, 0.45f, 0.48f, 1});
    return grey;
}

void AddWeaponSlot(engine::Transform* row, int slotId,
                   const std::shared_ptr<engine::Material>& grey) {
    // The zero offset is only a start: the row's layout group sets the slots side by side.
    engine::Image* frame = Picture(row, "WeaponSlot" + std::to_string(slotId), "Sprites/slot_frame",
                                   Place::At({0, 0}, {0, 0}, {kSlotSize, kSlotSize}));
    engine::Transform* root = frame->transform();
    auto* slot = frame->gameObject()->AddComponent<SlotBattleWeaponNew>();
    slot->slotId = slotId;
    slot->typeItem = TYPE_ITEM::WEAPON;
    slot->bgSlot = frame;
    slot->bgSlot_NotSelected = frame->sprite;
    slot->bgSlot_Selected = engine::Sprites::LoadOrPlaceholder("Sprites/slot_frame_selected");
    slot->grayscaleMaterial = grey;
    slot->emptyInfo = Label(root, "Empty", "_ttlEmptySlot", 22, Place::Stretch(),
                            engine::TextAnchor::MiddleCenter, {0.7f, 0.72f, 0.8f, 1})
                          ->gameObject();

    // Made with MakeImage, not Picture, so it still takes presses; the other pictures and labels
    // of the slot let them through to it. Switching itemInSlot off takes the icon and the button
    // away together.
    engine::Image* hit = MakeImage(root, "Item", "", Place::Stretch(), {0, 0, 0, 0});
    auto* button = hit->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener([slot] { slot->ButSelectSlot(); });
    slot->itemInSlot = hit->gameObject();
    slot->iconItem = Picture(hit->transform(), "Icon", "",
                             Place::At({0.5f, 0.5f}, {0, 8}, {kSlotSize, kSlotSize}));
    slot->iconItem->preserveAspect = true;
    slot->iconItem->transform()->SetLocalScale({kSlotIconScale, kSlotIconScale, 1});

    engine::Image* overlay = Picture(root, "Cooldown", "", Place::Stretch(8, 8, 8, 8), kShade);
    overlay->type = engine::Image::Type::Filled;
    overlay->fillMethod = engine::Image::FillMethod::Vertical;
    // Nothing is covered until a cooldown raises the amount.
    overlay->fillAmount = 0;
    slot->imageProgress = overlay;

    engine::RectTransform* count =
        MakeRect(root, "CountAmmo", Place::At({1, 0}, {-10, 6}, {80, 36}));
    // The number and the unlimited sign both hang on this object, so hiding it hides both;
    // GoClipsUnlimit switches the sign alone.
    slot->countAmmo = count->gameObject();
    slot->countAmmoTXT = Label(count->transform(), "Text", "0", 28, Place::Stretch(),
                               engine::TextAnchor::MiddleRight);
    slot->GoClipsUnlimit = Picture(count->transform(), "ClipsUnlimit", "Sprites/icon_unlimited",
                                   Place::At({1, 0.5f}, {0, 0}, {52, 52}))
                               ->gameObject();
}

void AddWeaponSlots(engine::Transform* ui) {
    // 4 * 120 + 3 * 12 = 516, exactly what the slots and their gaps need.
    const float width = kWeaponSlots * kSlotSize + (kWeaponSlots - 1) * kSlotGap;
    engine::RectTransform* slots =
        MakeRect(ui, "WeaponSlots", Place::At({1, 0}, {-24, 24}, {width, kSlotSize}));
    auto* row = slots->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = kSlotGap;
    row->childAlignment = engine::TextAnchor::LowerRight;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    const auto grey = GreyMaterial();
    for (int slot = 0; slot < kWeaponSlots; ++slot) AddWeaponSlot(slots->transform(), slot, grey);
}
}  // namespace

void AddBattleHud() {
    MenuManager* menu = engine::FindObjectOfType<MenuManager>(true);
    if (!menu || !menu->UI) {
        engine::Log::Error("AddBattleHud: no battle menu with a play interface; no HUD");
        return;
    }
    engine::Transform* ui = menu->UI->transform();
    // The HUD itself stays active while the play interface hides, so its timers run on.
    auto* hud =
        MakeRect(ui->parent(), "UI_UI", Place::Stretch())->gameObject()->AddComponent<UI_UI>();
    AddWallBar(*hud, ui);
    AddEnemyBar(*hud, ui);
    AddAmmunition(*hud, ui);
    AddCoins(*hud, ui);
    AddHints(*hud, ui);
    // The field's touch area hides the lesson hints a while after the first press.
    if (auto* touch = engine::FindObjectOfType<MovingPlayerBtnUI>(true)) {
        // The touch area and the HUD hold the same two objects, so a hint hidden through one is
        // hidden for the other as well.
        touch->HelperTouch_Aim = hud->helperTouch;
        touch->HelperMove_Aim = hud->HelperMove_Aim;
    }
    AddSpawnPanel(*hud, ui);
    AddWeaponSlots(ui);
    hud->ButtonsFinishLevel = menu->ButtonsFinishLevel;
    // The joystick sits directly under its canvas, so its parent is the canvas object, the same
    // one AddJoystick switches on or off by control mode.
    if (auto* joystick = engine::FindObjectOfType<DynamicJoystick>(true))
        hud->joystickObj = joystick->transform()->parent()->gameObject();
    menu->uiControl = hud;
}

}  // namespace lastwall::content
