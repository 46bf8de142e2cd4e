/*
 * Builds the menu canvas of the room levels and fills in the pointers its components work through.
 * AddRoomMenuCanvas makes the canvas, a safe-area rectangle and the RoomMenuManager, then passes
 * the menu and the rectangle to one builder per panel. Each builder creates a full-size layer,
 * places widgets on it and stores them in the menu or in the panel's own component. The pause,
 * victory and fail layers, the lesson notes and the debug strip are left inactive, so other code
 * has to show them. Small helpers at the top keep sizes, anchors and child names consistent
 * between panels.
 */
#include "content/scenes/room_menu.h"

#include <vector>

#include "content/scenes/playing_scene.h"
#include "content/ui/ui_builder.h"
#include "core/profile/player_profile.h"
#include "core/shell/safe_area.h"
#include "engine/core/game_object.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "rooms/ui/reward_ads_skip_room_level.h"
#include "rooms/ui/room_menu_game_over.h"
#include "rooms/ui/room_menu_manager.h"
#include "rooms/ui/room_menu_victory.h"
#include "rooms/ui/room_ui_manager.h"
#include "services/ads/rewarded_ads_button.h"

namespace lastwall::content {

namespace {
const engine::Color kShade{0, 0, 0, 0.6f};
const engine::Color kBrown{0.25f, 0.15f, 0.08f, 1};
// Used as an anchor, this measures offsets from the middle of the parent with y pointing up, so
// {0, 150} is 150 above the centre.
const engine::Vec2 kCentre{0.5f, 0.5f};

// A stretched, pictureless container: its children keep the parent's full area for their anchors,
// while one SetActive call on it shows or hides the whole group.
engine::Transform* Layer(engine::Transform* parent, const std::string& name) {
    return MakeRect(parent, name, Place::Stretch())->transform();
}

// A darkened screen with a framed box in its middle; answers the box.
engine::Transform* ShadedBox(engine::Transform* layer, engine::Vec2 size, engine::Vec2 at = {}) {
    // The shade is made before the frame so that it lies behind it; swapping the two would darken
    // the box as well.
    MakeImage(layer, "Shadow", "", Place::Stretch(), kShade);
    return MakeImage(layer, "Frame", "Sprites/panel_frame", Place::At(kCentre, at, size))
        ->transform();
}

engine::Button* RoundButton(engine::Transform* parent, const std::string& name,
                            const std::string& icon, engine::Vec2 anchor, engine::Vec2 at,
                            float size = 100) {
    // The icon is a separate child inset by 18 on each side, so the default size of 100 leaves a
    // 64 pixel picture and a size of 96 leaves 60. IconOf looks the child up by the name "Icon",
    // so the name must match in both places.
    engine::Button* button =
        MakeButton(parent, name, "Sprites/button_round", "", Place::At(anchor, at, {size, size}));
    MakeImage(button->transform(), "Icon", icon, Place::Stretch(18, 18, 18, 18));
    return button;
}

engine::Text* Caption(engine::Transform* parent, const std::string& name, const std::string& text,
                      int size, engine::Vec2 at, engine::Vec2 box) {
    return MakeText(parent, name, text, size, Place::At(kCentre, at, box),
                    engine::TextAnchor::MiddleCenter, kBrown);
}

// A coin icon followed by a number.
engine::Text* CoinCount(engine::Transform* parent, const std::string& name, const Place& place,
                        engine::Color ink) {
    engine::Text* count =
        MakeText(parent, name, "0", 30, place, engine::TextAnchor::MiddleLeft, ink);
    // The coin is a child of the number, so the two move and hide together. It sits outside the
    // text's rectangle, from 52 to 8 pixels left of its edge, so callers must leave that room: the
    // HUD plate insets the text by 70 on the left.
    MakeImage(count->transform(), "Coin", "Icons/Currency/currency0",
              Place::At({0, 0.5f}, {-52, 0}, {44, 44}));
    return count;
}

engine::Image* IconOf(engine::Button* button) {
    // Works only for a button from RoundButton, or another with a child named "Icon", as the
    // result of Find is used directly.
    return button->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
}

void AddHud(RoomMenuManager& menu, engine::Transform* safe) {
    engine::Transform* ui = Layer(safe, "UI");
    menu.UI = ui->gameObject();
    // Beside the pause button: the energy panel stands in the top left corner of every scene.
    engine::Image* plate = MakeImage(ui, "CoinPanel", "Sprites/panel_frame",
                                     Place::At({1, 1}, {-270, -60}, {220, 64}));
    menu.coinTxt = CoinCount(plate->transform(), "coinTxt", Place::Stretch(70, 0, 10, 0), kBrown);
    menu.btnPause = RoundButton(ui, "btnPause", "Sprites/icon_pause", {1, 1}, {-70, -60}, 96);

    engine::Transform* banner = Layer(safe, "StartUI");
    MakeText(banner, "Text", "_ttlReachLastRoom", 60, Place::At(kCentre, {0, 150}, {900, 90}));
    menu.StartUI = banner->gameObject();
    // The title hangs on the safe area itself, not on the UI or StartUI layer, so hiding either of
    // those leaves it as it is.
    engine::Text* title = MakeText(safe, "TitleLevelInfo", "_ttlBonusLevel", 40,
                                   Place::At({0.5f, 1}, {0, -60}, {600, 60}));
    // The canvas group gives the title one opacity that covers it and its children.
    title->gameObject()->AddComponent<engine::CanvasGroup>();
    menu.TitleLevelInfo = title->gameObject();
}

// One hint a lesson step: a note under the title that lets drags pass through.
std::vector<engine::GameObject*> AddLesson(engine::Transform* safe, const std::string& name,
                                           const std::vector<std::string>& steps) {
    // The returned list follows the order of the steps, so entry i is the note for step i. All
    // notes share one place and start hidden; two active at once would cover each other.
    engine::Transform* lesson = Layer(safe, name);
    std::vector<engine::GameObject*> overlays;
    for (size_t i = 0; i < steps.size(); ++i) {
        engine::Image* note = MakeImage(lesson, "Step" + std::to_string(i), "Sprites/panel_frame",
                                        Place::At({0.5f, 1}, {0, -170}, {760, 96}));
        // The note's picture and its text each catch pointer events on their own, so both need
        // this switched off for a drag to get through.
        note->raycastTarget = false;
        engine::Text* text =
            MakeText(note->transform(), "Text", steps[i], 28, Place::Stretch(24, 8, 24, 8),
                     engine::TextAnchor::MiddleCenter, kBrown);
        text->raycastTarget = false;
        note->gameObject()->SetActive(false);
        overlays.push_back(note->gameObject());
    }
    return overlays;
}

void AddPauseMenu(RoomMenuManager& menu, engine::Transform* safe) {
    engine::Transform* pause = Layer(safe, "PauseUI");
    menu.PauseUI = pause->gameObject();
    engine::Transform* box = ShadedBox(pause, {620, 440});
    Caption(box, "Title", "_ttlPause", 56, {0, 150}, {400, 80});
    menu.btnPauseClosePlay = MakeButton(box, "btnPauseClosePlay", "Sprites/button_green",
                                        "_btnContinue", Place::At(kCentre, {0, 40}, {300, 90}));
    // The four round buttons stand at x -180, -60, 60 and 180: steps of 120 with a width of 100
    // leave gaps of 20.
    menu.btnRestarLevel =
        RoundButton(box, "btnRestarLevel", "Sprites/icon_restart", kCentre, {-180, -100});
    menu.btnSound = RoundButton(box, "btnSound", "Sprites/icon_sound_on", kCentre, {-60, -100});
    // Both buttons are built with their "on" picture whatever the player's setting is. The menu
    // gets the icon image and both pictures, which is all it needs to swap them.
    menu.soundImage = IconOf(menu.btnSound);
    menu.btnMusic = RoundButton(box, "btnMusic", "Sprites/icon_music_on", kCentre, {60, -100});
    menu.musicImage = IconOf(menu.btnMusic);
    menu.soundImageOn = engine::Sprites::LoadOrPlaceholder("Sprites/icon_sound_on");
    menu.soundImageOff = engine::Sprites::LoadOrPlaceholder("Sprites/icon_sound_off");
    menu.musicImageOn = engine::Sprites::LoadOrPlaceholder("Sprites/icon_music_on");
    menu.musicImageOff = engine::Sprites::LoadOrPlaceholder("Sprites/icon_music_off");
    menu.btnGiveUpPause =
        RoundButton(box, "btnGiveUpPause", "Sprites/icon_home", kCentre, {180, -100});
    // Anchored to the box's top right corner and pushed 10 outwards both ways, so the button
    // overhangs the frame.
    menu.btnPauseClose =
        RoundButton(box, "btnPauseClose", "Sprites/icon_close", {1, 1}, {10, 10}, 90);
    // Hidden only once everything is wired; the stored pointers stay good while the layer is
    // inactive.
    pause->gameObject()->SetActive(false);
}

// A rewarded advertisement's offer: a holder with the component and its button "AdButton",
// whose label hides behind a spinner while the player waits.
template <class Offer>
Offer* AddOffer(engine::Transform* parent, const std::string& name, const std::string& label,
                engine::Vec2 at) {
    // Offer can be any component type with the fields _showAdButton, textButton and
    // adsLoadingIndicator; a type lacking one of them does not compile.
    engine::Transform* holder =
        MakeRect(parent, name, Place::At(kCentre, at, {300, 90}))->transform();
    engine::Button* button = MakeButton(holder, "AdButton", "Sprites/button_green", "",
                                        Place::At(kCentre, {}, {300, 90}));
    engine::Text* text = MakeText(button->transform(), "Text", label, 30, Place::Stretch());
    engine::Text* waiting = MakeText(button->transform(), "Loading", "...", 30, Place::Stretch());
    // The label and the waiting text fill the same rectangle, so only one of them may be active at
    // a time.
    waiting->gameObject()->SetActive(false);
    // The component sits on the holder rather than on the button, so it stays active when the
    // button is hidden.
    auto* offer = holder->gameObject()->AddComponent<Offer>();
    offer->_showAdButton = button;
    offer->textButton = text->gameObject();
    offer->adsLoadingIndicator = waiting->gameObject();
    return offer;
}

engine::GameObject* NamedButton(engine::Transform* parent, const std::string& name,
                                const std::string& sprite, const std::string& label,
                                engine::Vec2 at) {
    // Answers the game object rather than the button, because the panel components keep these
    // buttons as objects to show and hide.
    return MakeButton(parent, name, sprite, label, Place::At(kCentre, at, {220, 90}))->gameObject();
}

void AddVictoryPanel(RoomMenuManager& menu, engine::Transform* safe) {
    engine::Transform* layer = Layer(safe, "VictotyUI");
    menu.VictotyUI = layer->gameObject();
    engine::Transform* box = ShadedBox(layer, {640, 520}, {0, 30});
    auto* victory = layer->gameObject()->AddComponent<RoomMenu_Victory>();
    victory->victoryPanel = box->gameObject();
    victory->Text_ttlDay = Caption(box, "Text_ttlDay", "_ttlBonusLevel", 40, {0, 190}, {580, 60});
    // The row is 420 wide: the caption takes 0 to 220 and the number 220 to 420, so they never
    // overlap. Both are children of one object, so the row can be hidden as a whole.
    engine::Transform* reward =
        MakeRect(box, "ParamVictoryAllRevard", Place::At(kCentre, {0, 80}, {420, 56}))->transform();
    MakeText(reward, "Caption", "_ttlWinReward", 32, Place::Stretch(0, 0, 200, 0),
             engine::TextAnchor::MiddleLeft, kBrown);
    victory->Text_VictoryAllRevard =
        MakeText(reward, "Text_VictoryAllRevard", "0", 36, Place::Stretch(220, 0, 0, 0),
                 engine::TextAnchor::MiddleRight, kBrown);
    victory->ParamVictoryAllRevard = reward->gameObject();
    victory->Text_PlayerCoins =
        CoinCount(box, "Text_PlayerCoins", Place::At(kCentre, {70, 0}, {220, 56}), kBrown);

    // The buttons are on a layer beside the box, not inside it, so their offsets run from the
    // middle of the screen. The box spans y -230 to 290: the row at -130 lies over it, while the
    // row at -280 falls below its lower edge. Moving or resizing the box does not carry the
    // buttons along.
    engine::Transform* buttons = Layer(layer, "PanelButtons");
    victory->PanelButtons = buttons->gameObject();
    auto* doubled =
        AddOffer<RewardedAdsButton>(buttons, "DoubleCoins", "_btnDoubleCoins", {-160, -130});
    // The first levels double the reward without an advertisement.
    engine::Button* free = MakeButton(doubled->transform(), "FreeDouble", "Sprites/button_green",
                                      "_btnDoubleFree", Place::At(kCentre, {0, 0}, {300, 90}));
    // The free button has the same centre and size as the advertisement button and is made later,
    // so it covers that one completely while both are active.
    doubled->_freeDoubleButton = free;
    victory->NextRoomLevel =
        NamedButton(buttons, "NextRoomLevel", "Sprites/button_green", "_btnNext", {160, -130});
    victory->Menu =
        RoundButton(buttons, "Menu", "Sprites/icon_home", kCentre, {-200, -280})->gameObject();
    victory->Restart =
        RoundButton(buttons, "Restart", "Sprites/icon_restart", kCentre, {-80, -280})->gameObject();
    victory->Next =
        NamedButton(buttons, "Next", "Sprites/button_green", "_btnNextLevel", {120, -280});
    layer->gameObject()->SetActive(false);
}

void AddFailPanel(RoomMenuManager& menu, engine::Transform* safe) {
    engine::Transform* layer = Layer(safe, "FailUI");
    menu.FailUI = layer->gameObject();
    // Unlike on the victory panel, the buttons here are children of the box and move with it. The
    // bottom row fits its half width of 310: home covers -270 to -170, again -170 to 50 and next
    // 70 to 290.
    engine::Transform* box = ShadedBox(layer, {620, 460}, {0, 20});
    auto* fail = layer->gameObject()->AddComponent<RoomMenu_GameOver>();
    MakeText(box, "Title", "_ttlHeroFallen", 40, Place::At(kCentre, {0, 160}, {560, 60}),
             engine::TextAnchor::MiddleCenter, {0.6f, 0.08f, 0.05f, 1});
    fail->Text_PlayerCoins =
        CoinCount(box, "Text_PlayerCoins", Place::At(kCentre, {70, 80}, {220, 56}), kBrown);
    // The returned offer is not kept; the component lives on its holder inside the box.
    AddOffer<RewardAdsSkipRoomLevel>(box, "SkipRoomLevel", "_btnSkipRoom", {0, -10});
    fail->but_GoToMainMenu =
        RoundButton(box, "but_GoToMainMenu", "Sprites/icon_home", kCentre, {-220, -130})
            ->gameObject();
    fail->btnAgain = NamedButton(box, "btnAgain", "Sprites/button_green", "_btnAgain", {-60, -130});
    // The menu and the fail component share this one object, so a change made through either shows
    // in both.
    menu.btnAgain = fail->btnAgain;
    fail->Next = NamedButton(box, "Next", "Sprites/button_grey", "_btnNextLevel", {180, -130});
    layer->gameObject()->SetActive(false);
}

// A row of the panel, from the left: `width` pixels at `x`.
Place Slot(float x, float width) {
    // Here x is the slot's left edge. The row fills the 740 pixel panel from 10 to 730, so
    // widening one slot means shifting all those to its right.
    return Place::At({0, 0.5f}, {x, 0}, {width, 52});
}

// A strip along the bottom, under the rooms, so it never covers the hero.
void AddDeveloperPanel(engine::Transform* safe) {
    // The component is on the holder and the strip is its child, so switching the strip off leaves
    // the component itself active.
    engine::Transform* holder = Layer(safe, "RoomUiManager");
    auto* tools = holder->gameObject()->AddComponent<RoomUiManager>();
    engine::Image* panel = MakeImage(holder, "DebugPanel", "",
                                     Place::At({0, 0}, {20, 24}, {740, 72}), {0, 0, 0, 0.45f});
    tools->DebugPanel = panel->gameObject();
    engine::Transform* row = panel->transform();
    engine::Image* box = MakeImage(row, "InputField", "", Slot(10, 110));
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->textComponent = MakeText(box->transform(), "Text", "", 26, Place::Stretch(6, 0, 6, 0),
                                    engine::TextAnchor::MiddleCenter, kBrown);
    field->characterLimit = 6;
    tools->InputField = field;
    // Labels and actions are paired here, while the object names sit in a second array read with
    // the same index. A new button needs an entry in both, in the same position, and a higher loop
    // limit.
    const std::pair<const char*, void (RoomUiManager::*)()> buttons[] = {
        {"_btnDebugLoad", &RoomUiManager::LoadNeededLevelProceed},
        {"_btnNext", &RoomUiManager::NextLevelProceed},
        {"_btnAgain", &RoomUiManager::RestarLevelProceed}};
    const char* names[] = {"LoadNeededLevel", "NextLevel", "RestartLevel"};
    for (int i = 0; i < 3; ++i) {
        // Copied out of the table because the listener outlives this function and its local
        // arrays; capturing by reference would leave it dangling. The tools pointer is held raw,
        // and its component sits above the button in the same tree.
        const auto step = buttons[i].second;
        // Buttons are 130 wide in steps of 140, so they start at 130, 270 and 410 with gaps of 10.
        // The last ends at 540, ahead of the bar at 560.
        MakeButton(row, names[i], "Sprites/button_grey", buttons[i].first,
                   Slot(130 + i * 140.0f, 130))
            ->onClick.AddListener([tools, step] { (tools->*step)(); });
    }
    tools->slider =
        MakeBar(row, "Bar", "Sprites/progress_frame", "Sprites/progress_fill", Slot(560, 110));
    // Starts at 670, exactly where the bar ends (560 plus 110).
    tools->progressText = MakeText(row, "Percent", "0%", 20, Slot(670, 60));
    panel->gameObject()->SetActive(false);
}
}  // namespace

void AddRoomMenuCanvas() {
    engine::Canvas* canvas = MakeCanvas("RoomMenuManager", 10);
    // Every panel hangs below this rectangle instead of the canvas, so an adjustment SafeArea
    // makes to it reaches them all.
    engine::Transform* safe =
        MakeRect(canvas->transform(), "SafeArea", Place::Stretch())->transform();
    safe->gameObject()->AddComponent<SafeArea>();
    // Has to exist before the builders below, since they write their widgets straight into it.
    auto* menu = canvas->gameObject()->AddComponent<RoomMenuManager>();
    menu->versionText = MakeText(safe, "Version", "", 18, Place::At({1, 0}, {-12, 8}, {200, 28}),
                                 engine::TextAnchor::LowerRight);
    // The order of these calls is also the stacking order, as later siblings are drawn over
    // earlier ones. The pause, victory and fail panels therefore cover the HUD and the lesson
    // notes, and the loading panel, added last, covers everything.
    AddHud(*menu, safe);
    menu->ListTutor00 = AddLesson(safe, "ListTutor00", {"_txtRoomLesson00", "_txtRoomLesson01"});
    menu->ListTutor01 = AddLesson(safe, "ListTutor01", {"_txtRoomLesson10", "_txtRoomLesson11"});
    AddDeveloperPanel(safe);
    AddPauseMenu(*menu, safe);
    AddVictoryPanel(*menu, safe);
    AddFailPanel(*menu, safe);
    // This builder takes a MenuManagerGeneral, so RoomMenuManager must keep deriving from it.
    AddLoadingPanel(*menu, safe);
}

}  // namespace lastwall::content
