/*
 * Builds the battle menu canvas: play interface, start banner, continue window, result panels,
 * pause panel and loading screen. AddBattleMenuCanvas creates the MenuManager first and passes it
 * to one Add function after another; each builds its panel under the common safe area and stores
 * the parts the manager needs in its fields. Some buttons are wired here and call the manager or
 * their own panel's component, while others, such as the pause button, are only stored in the
 * manager. The click actions keep bare references, which hold because the manager sits on the
 * canvas above all the buttons.
 */
#include "battle/ui/loading_ui_manager.h"
#include "battle/ui/menu_game_over.h"
#include "battle/ui/menu_manager.h"
#include "battle/ui/menu_victory.h"
#include "battle/ui/rewarded_ads_continue_button.h"
#include "battle/ui/window_continue.h"
#include "content/scenes/playing_scene.h"
#include "content/ui/ui_builder.h"
#include "core/profile/player_profile.h"
#include "core/shell/safe_area.h"
#include "engine/core/game_object.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "services/ads/rewarded_ads_button.h"

namespace lastwall::content {

namespace {
const engine::Color kDim{0, 0, 0, 0.6f};
const engine::Color kInk{0.25f, 0.15f, 0.08f, 1};

// An empty rectangle over the whole parent. It serves as a group, so that one SetActive covers
// everything built into it.
engine::GameObject* Panel(engine::Transform* parent, const std::string& name) {
    return MakeRect(parent, name, Place::Stretch())->gameObject();
}

engine::Transform* Frame(engine::Transform* parent, engine::Vec2 size, engine::Vec2 at = {0, 0}) {
    return MakeImage(parent, "Frame", "Sprites/panel_frame", Place::At({0.5f, 0.5f}, at, size))
        ->transform();
}

engine::Button* IconButton(engine::Transform* parent, const std::string& name,
                           const std::string& icon, const Place& place) {
    engine::Button* button = MakeButton(parent, name, "Sprites/button_round", "", place);
    // The child has to be called Icon: AddPausePanel finds the sound and music pictures by that
    // name.
    MakeImage(button->transform(), "Icon", icon, Place::Stretch(18, 18, 18, 18));
    return button;
}

void OnClick(engine::Button* button, std::function<void()> action) {
    // Adds to the listeners already there and replaces none, so wiring a button twice would run
    // both actions.
    button->onClick.AddListener(std::move(action));
}

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                    int size, engine::Vec2 at, engine::Vec2 box,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    engine::Color color = kInk) {
    return MakeText(parent, name, text, size, Place::At({0.5f, 0.5f}, at, box), align, color);
}

// A result row: its caption on the left, the number on the right.
engine::GameObject* ResultRow(engine::Transform* parent, const std::string& name,
                              const std::string& caption, float y, engine::Text** number) {
    // The caption leaves 200 units free on the right and the number 220 on the left, so in a row
    // of 420 they meet at 220 without overlapping. The number's text goes back through the out
    // parameter, which must not be null.
    engine::Transform* row =
        MakeRect(parent, name, Place::At({0.5f, 0.5f}, {0, y}, {420, 40}))->transform();
    MakeText(row, "Caption", caption, 26, Place::Stretch(0, 0, 200, 0),
             engine::TextAnchor::MiddleLeft, kInk);
    *number = MakeText(row, "Value", "0", 28, Place::Stretch(220, 0, 0, 0),
                       engine::TextAnchor::MiddleRight, kInk);
    return row->gameObject();
}

// An advertisement button and its free twin at one place, with the rewarded component T on a
// holder of their own (its enabling picks which of the two shows).
template <class T>
T* RewardedButtons(engine::Transform* parent, const std::string& name, const Place& place,
                   const std::string& adCaption, const std::string& freeCaption) {
    engine::Transform* holder = MakeRect(parent, name, place)->transform();
    engine::Button* ad =
        MakeButton(holder, "AdButton", "Sprites/button_green", "", Place::Stretch());
    MakeImage(ad->transform(), "Icon", "Sprites/icon_play", Place::At({0, 0.5f}, {14, 0}, {48, 48}))
        ->raycastTarget = false;
    engine::Text* caption =
        MakeText(ad->transform(), "Text", adCaption, 30, Place::Stretch(64, 0, 10, 0));
    engine::Text* waiting = MakeText(ad->transform(), "Loading", "...", 36, Place::Stretch());
    // The waiting text lies over the same button as the caption, so it starts hidden while the
    // caption shows.
    waiting->gameObject()->SetActive(false);
    engine::Button* free =
        MakeButton(holder, "FreeButton", "Sprites/button_yellow", "", Place::Stretch());
    MakeText(free->transform(), "Text", freeCaption, 30, Place::Stretch(8, 6, 8, 6));
    // The component sits on the holder, so switching either button off leaves it active. T must
    // have the four fields set below. No click listener is added here; a caller that needs one
    // adds it to the buttons of the returned component.
    auto* offer = holder->gameObject()->AddComponent<T>();
    offer->_showAdButton = ad;
    offer->_freeDoubleButton = free;
    offer->textButton = caption->gameObject();
    offer->adsLoadingIndicator = waiting->gameObject();
    return offer;
}

// The player's coins: the number with a coin icon before it (hidden with the number).
engine::Text* CoinsLabel(engine::Transform* parent, engine::Vec2 at) {
    // The icon starts 52 units before the text, so the shift by 26, half of that, keeps icon and
    // number centred on the given point: together they reach from -126 to 126 around it.
    engine::Text* coins = MakeText(parent, "Text_PlayerCoins", "0", 28,
                                   Place::At({0.5f, 0.5f}, at + engine::Vec2{26, 0}, {200, 48}),
                                   engine::TextAnchor::MiddleLeft, kInk);
    MakeImage(coins->transform(), "Coin", "Icons/Currency/currency0",
              Place::At({0, 0.5f}, {-52, 0}, {44, 44}));
    return coins;
}
}  // namespace

void AddStartBanner(MenuManager& menu, engine::Transform* safe) {
    engine::GameObject* banner = Panel(safe, "StartUI");
    Outlined(MakeText(banner->transform(), "Text", "_ttlDefendTheWall", 64,
                      Place::At({0.5f, 0.5f}, {0, 120}, {900, 90})));
    menu.StartUI = banner;
    // The level title is built beside the banner, not in it, so it can stay when StartUI is
    // switched off.
    engine::Text* title = Outlined(MakeText(safe, "TitleLevelInfo", "_ttlDayBattle", 44,
                                            Place::At({0.5f, 1}, {0, -130}, {600, 60})));
    title->gameObject()->AddComponent<engine::CanvasGroup>();
    menu.TitleLevelInfo = title->gameObject();
}

void AddPlayInterface(MenuManager& menu, engine::Transform* safe) {
    engine::GameObject* ui = Panel(safe, "UI");
    // AddBattleHud and AddBoosterSlots hang their widgets on this object and build nothing while
    // it is null, so this must run before them.
    menu.UI = ui;
    menu.btnPause = IconButton(ui->transform(), "PauseButton", "Sprites/icon_pause",
                               Place::At({1, 1}, {-24, -24}, {96, 96}));
    engine::GameObject* finish = Panel(ui->transform(), "ButtonsFinishLevel");
    auto* test = finish->AddComponent<TestFinishLevelBtn>();
    OnClick(MakeButton(finish->transform(), "WinButton", "Sprites/button_green", "_btnDebugWin",
                       Place::At({1, 0.5f}, {-24, 60}, {160, 64})),
            [test] { test->FinishLevel(); });
    OnClick(MakeButton(finish->transform(), "LoseButton", "Sprites/button_red", "_btnDebugLose",
                       Place::At({1, 0.5f}, {-24, -20}, {160, 64})),
            [test] { test->FinishLevelGameOver(); });
    // The null test comes first, so the debug setting is read only with profile data present;
    // without it the two buttons stay hidden.
    finish->SetActive(PlayerProfile::gameData && PlayerProfile::debugButtonsFinishLevel());
    menu.ButtonsFinishLevel = finish;
}

void AddPausePanel(MenuManager& menu, engine::Transform* safe) {
    engine::GameObject* pause = Panel(safe, "PauseUI");
    menu.PauseUI = pause;
    engine::Image* shadow = MakeImage(pause->transform(), "Shadow", "", Place::Stretch(), kDim);
    // The shadow fills the whole panel and is a button too, so a press beside the frame lands on
    // it.
    menu.buttonPauseShadow = shadow->gameObject()->AddComponent<engine::Button>();
    engine::Transform* frame = Frame(pause->transform(), {620, 460});
    engine::Text* title = Label(frame, "Title", "_ttlPause", 56, {0, 160}, {400, 80});
    // The title carries a button, which gets no presses unless the text takes them.
    title->raycastTarget = true;
    menu.buttonPauseTtl = title->gameObject()->AddComponent<engine::Button>();
    menu.btnPauseClosePlay =
        MakeButton(frame, "ContinueButton", "Sprites/button_green", "_btnContinue",
                   Place::At({0.5f, 0.5f}, {0, 50}, {300, 90}));
    // Four places of 100 units at -180, -60, 60 and 180 leave gaps of 20 between them, and the
    // frame's width of 620 leaves 80 free at each end.
    menu.btnRestarLevel = IconButton(frame, "RestartButton", "Sprites/icon_restart",
                                     Place::At({0.5f, 0.5f}, {-180, -90}, {100, 100}));
    menu.btnSound = IconButton(frame, "SoundButton", "Sprites/icon_sound_on",
                               Place::At({0.5f, 0.5f}, {-60, -90}, {100, 100}));
    // Find goes by the child name that IconButton gives. The result is used without a null check,
    // so renaming that child breaks this line and the one for music.
    menu.soundImage =
        menu.btnSound->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    menu.btnMusic = IconButton(frame, "MusicButton", "Sprites/icon_music_on",
                               Place::At({0.5f, 0.5f}, {60, -90}, {100, 100}));
    menu.musicImage =
        menu.btnMusic->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    // Both buttons start with the on picture; the pairs are kept in the menu so that the images
    // can be swapped without loading again.
    menu.soundImageOn = engine::Sprites::LoadOrPlaceholder("Sprites/icon_sound_on");
    menu.soundImageOff = engine::Sprites::LoadOrPlaceholder("Sprites/icon_sound_off");
    menu.musicImageOn = engine::Sprites::LoadOrPlaceholder("Sprites/icon_music_on");
    menu.musicImageOff = engine::Sprites::LoadOrPlaceholder("Sprites/icon_music_off");
    engine::GameObject* holder =
        MakeRect(frame, "PauseButtonHolder", Place::At({0.5f, 0.5f}, {180, -90}, {100, 100}))
            ->gameObject();
    menu.btnGiveUpPause =
        IconButton(holder->transform(), "GiveUpButton", "Sprites/icon_home", Place::Stretch());
    menu.PauseButtonHolder = holder;
    menu.btnPauseClose = IconButton(frame, "CloseButton", "Sprites/icon_close",
                                    Place::At({1, 1}, {10, 10}, {90, 90}));

    // A child of the pause panel, so it can show only while that is active. Its own shadow dims
    // the pause frame and is a plain image, so a press outside the box does not close anything.
    engine::GameObject* confirm = Panel(pause->transform(), "ConfirmGiveUpWindow");
    MakeImage(confirm->transform(), "Shadow", "", Place::Stretch(), kDim);
    engine::Transform* box = Frame(confirm->transform(), {560, 320});
    Label(box, "Text", "_ttlGiveUpConfirm", 36, {0, 60}, {480, 80});
    // The captured reference is to the manager itself, not to this function's parameter, so it
    // stays valid as long as the canvas object with the manager lives.
    OnClick(MakeButton(box, "GiveUpButton", "Sprites/button_red", "_btnGiveUp",
                       Place::At({0.5f, 0.5f}, {-120, -70}, {220, 80})),
            [&menu] { menu.But_LoadHomeMenuSceneGiveUp(); });
    OnClick(MakeButton(box, "StayButton", "Sprites/button_green", "_btnStay",
                       Place::At({0.5f, 0.5f}, {120, -70}, {220, 80})),
            [&menu] { menu.But_CloseConfirmWindow(); });
    confirm->SetActive(false);
    menu.UI_ConfirmGiveUpWindow = confirm;
}

// The result panels' frames stand below the energy bar of the screen's top left corner, and
// every button lies inside its frame's border.
void AddVictoryPanel(MenuManager& menu, engine::Transform* safe) {
    engine::GameObject* panel = Panel(safe, "VictotyUI");
    menu.VictotyUI = panel;
    auto* victory = panel->AddComponent<Menu_Victory>();
    MakeImage(panel->transform(), "Shadow", "", Place::Stretch(), kDim);
    // The shadow is outside the body, so hiding victoryPanel alone leaves the screen dimmed.
    engine::GameObject* body = Panel(panel->transform(), "VictoryPanel");
    victory->victoryPanel = body;
    engine::Transform* frame = Frame(body->transform(), {640, 560}, {0, -40});
    victory->Text_ttlDay = Label(frame, "Title", "_ttlDayBattle", 40, {0, 215}, {560, 56});
    engine::GameObject** stars[] = {&victory->Star1, &victory->Star2, &victory->Star3};
    for (int i = 0; i < 3; ++i) {
        // Index 0, 1, 2 gives x of -130, 0, 130, with the middle star 15 higher and 20 larger. It
        // covers -65 to 65 and the left one -185 to -75, so 10 units stay free between them.
        const engine::Vec2 at{(i - 1) * 130.0f, i == 1 ? 135.0f : 120.0f};
        const engine::Vec2 size = i == 1 ? engine::Vec2{130, 130} : engine::Vec2{110, 110};
        // The empty star is not stored anywhere; the full one lies at the same place, and only
        // that one is handed to the component, so hiding it uncovers the empty star.
        MakeImage(frame, "StarSlot" + std::to_string(i + 1), "Sprites/star_empty",
                  Place::At({0.5f, 0.5f}, at, size));
        *stars[i] = MakeImage(frame, "Star" + std::to_string(i + 1), "Sprites/star_full",
                              Place::At({0.5f, 0.5f}, at, size))
                        ->gameObject();
    }
    // Rows of height 40 at steps of 40 touch but do not overlap; a taller row needs a larger step.
    // The component gets each row and, through the last argument, its number.
    victory->ParamVictoryKilled =
        ResultRow(frame, "Killed", "_ttlZombiesKilled", 40, &victory->Text_VictoryKilled);
    victory->ParamVictoryEarned =
        ResultRow(frame, "Earned", "_ttlCoinsEarned", 0, &victory->Text_VictoryEarned);
    victory->ParamVictoryBonus =
        ResultRow(frame, "Bonus", "_ttlStarBonus", -40, &victory->Text_VictoryBonus);
    victory->ParamVictoryAllRevard =
        ResultRow(frame, "Total", "_ttlTotal", -80, &victory->Text_VictoryAllRevard);
    // With its coin the label reaches 126 units to the right, and the double-coins offer at the
    // same height starts at 205 - 70 = 135.
    victory->Text_PlayerCoins = CoinsLabel(frame, {0, -125});
    // The buttons, the offer included, hang on this panel, so they can be held back and shown
    // together.
    engine::GameObject* buttons = Panel(frame, "PanelButtons");
    victory->PanelButtons = buttons;
    engine::Button* home = IconButton(buttons->transform(), "Menu", "Sprites/icon_home",
                                      Place::At({0.5f, 0.5f}, {-200, -205}, {84, 84}));
    OnClick(home, [&menu] { menu.But_LoadHomeMenuScene(); });
    victory->Menu = home->gameObject();
    engine::Button* restart = IconButton(buttons->transform(), "Restart", "Sprites/icon_restart",
                                         Place::At({0.5f, 0.5f}, {-100, -205}, {84, 84}));
    OnClick(restart, [&menu] { menu.RestarLevel(); });
    victory->Restart = restart->gameObject();
    // Reaches from 10 to 230 across, clear of the restart button, which ends at -58, and inside
    // the frame's half width of 320.
    engine::Button* next = MakeButton(buttons->transform(), "Next", "Sprites/button_green",
                                      "_btnNext", Place::At({0.5f, 0.5f}, {120, -205}, {220, 80}));
    OnClick(next, [&menu] { menu.LoadNextLevel(); });
    victory->Next = next->gameObject();
    // Beside the player's coins, shown with the buttons.
    RewardedButtons<RewardedAdsButton>(buttons->transform(), "DoubleCoins",
                                       Place::At({0.5f, 0.5f}, {205, -125}, {140, 56}), "x2",
                                       "_btnDoubleFree");
    panel->SetActive(false);
}

void AddDefeatPanel(MenuManager& menu, engine::Transform* safe) {
    engine::GameObject* panel = Panel(safe, "FailUI");
    menu.FailUI = panel;
    auto* defeat = panel->AddComponent<Menu_GameOver>();
    MakeImage(panel->transform(), "Shadow", "", Place::Stretch(), kDim);
    // Unlike in the victory panel, the frame with its buttons hangs straight on the panel, so
    // everything appears with it at once.
    engine::Transform* frame = Frame(panel->transform(), {620, 500}, {0, -40});
    Label(frame, "Title", "_ttlWallFallen", 40, {0, 185}, {560, 56},
          engine::TextAnchor::MiddleCenter, {0.6f, 0.08f, 0.05f, 1});
    defeat->ParamVictoryKilled =
        ResultRow(frame, "Killed", "_ttlZombiesKilled", 100, &defeat->Text_VictoryKilled);
    defeat->ParamVictoryEarned =
        ResultRow(frame, "Earned", "_ttlCoinsEarned", 55, &defeat->Text_VictoryEarned);
    defeat->ParamVictoryAllRevard =
        ResultRow(frame, "Total", "_ttlTotal", 10, &defeat->Text_VictoryAllRevard);
    defeat->Text_PlayerCoins = CoinsLabel(frame, {0, -40});
    engine::Button* home = IconButton(frame, "HomeButton", "Sprites/icon_home",
                                      Place::At({0.5f, 0.5f}, {-215, -170}, {84, 84}));
    OnClick(home, [&menu] { menu.But_LoadHomeMenuScene(); });
    defeat->but_GoToMainMenu = home->gameObject();
    engine::Button* again = MakeButton(frame, "AgainButton", "Sprites/button_green", "_btnAgain",
                                       Place::At({0.5f, 0.5f}, {-55, -170}, {220, 80}));
    OnClick(again, [&menu] { menu.RestarLevel(); });
    // The same object goes to the panel's component and to the menu, so switching it through one
    // is seen by the other.
    defeat->btnAgain = again->gameObject();
    menu.btnAgain = again->gameObject();
    RewardedButtons<RewardedAdsButton>(frame, "DoubleCoins",
                                       Place::At({0.5f, 0.5f}, {175, -170}, {170, 80}), "x2",
                                       "_btnDoubleFree");
    panel->SetActive(false);
}

void AddContinueWindow(MenuManager& menu, engine::Transform* safe) {
    engine::GameObject* window = Panel(safe, "WindowContinue");
    auto* offer = window->AddComponent<WindowContinue>();
    MakeImage(window->transform(), "Shadow", "", Place::Stretch(), kDim);
    engine::Transform* frame = Frame(window->transform(), {600, 500});
    Label(frame, "Title", "_ttlContinueOffer", 48, {0, 180}, {500, 70});
    offer->countdownText = Label(frame, "Countdown", "6", 110, {0, 60}, {200, 140},
                                 engine::TextAnchor::MiddleCenter, {0.75f, 0.1f, 0.05f, 1});
    // One place for the live button and its grey counterpart, so either can replace the other
    // without a shift; they cover each other if both are active.
    const Place gemPlace = Place::At({0.5f, 0.5f}, {-140, -70}, {260, 100});
    engine::Button* gems =
        MakeButton(frame, "ContinueForGems", "Sprites/button_green", "", gemPlace);
    MakeImage(gems->transform(), "Gem", "Icons/Currency/currency1",
              Place::At({0, 0.5f}, {30, 0}, {64, 64}));
    offer->buyContinueForGemsText =
        MakeText(gems->transform(), "Price", "15", 40, Place::Stretch(100, 0, 20, 0));
    OnClick(gems, [offer] { offer->But_ContinueForGems(); });
    offer->continueForGemsButton = gems->gameObject();
    // A plain image with no button on it, so it shows the price but reacts to no press. Its price
    // is a separate text, and a new price has to be set in both.
    engine::Image* locked =
        MakeImage(frame, "ContinueForGemsDisable", "Sprites/button_grey", gemPlace);
    MakeImage(locked->transform(), "Gem", "Icons/Currency/currency1",
              Place::At({0, 0.5f}, {30, 0}, {64, 64}));
    offer->buyContinueForGemsTextDisable =
        MakeText(locked->transform(), "Price", "15", 40, Place::Stretch(100, 0, 20, 0));
    offer->continueForGemsButtonDisable = locked->gameObject();
    offer->bankGemsText =
        Label(frame, "BankGems", "0", 30, {20, -160}, {120, 44}, engine::TextAnchor::MiddleLeft);
    MakeImage(offer->bankGemsText->transform(), "Gem", "Icons/Currency/currency1",
              Place::At({0, 0.5f}, {-50, 0}, {44, 44}));
    // The same text is reachable through bankGemsText and through this list, so both names change
    // one label.
    offer->gemTxt = {offer->bankGemsText};
    OnClick(IconButton(frame, "CloseButton", "Sprites/icon_close",
                       Place::At({1, 1}, {10, 10}, {90, 90})),
            [offer] { offer->But_CloseWindow(); });
    auto* rewarded = RewardedButtons<RewardedAdsContinueButton>(
        frame, "ContinueForAds", Place::At({0.5f, 0.5f}, {140, -70}, {260, 100}), "_btnContinue",
        "_btnFree");
    // RewardedButtons adds no listener itself; this one tells the window that its ad button was
    // pressed.
    rewarded->_showAdButton->onClick.AddListener([offer] { offer->But_ContinueForAds(); });

    engine::GameObject* need = Panel(window->transform(), "NeedGemsWin");
    engine::Transform* box = Frame(need->transform(), {480, 280});
    Label(box, "Text", "_ttlGemsMissing", 32, {0, 60}, {400, 50});
    offer->needGemsText = Label(box, "NeedGems", "0", 48, {0, -10}, {300, 70});
    OnClick(
        IconButton(box, "CloseButton", "Sprites/icon_close", Place::At({1, 1}, {10, 10}, {80, 80})),
        [offer] { offer->ButCloseNeedCurrency(); });
    need->SetActive(false);
    offer->NeedGemsWin = need;
    menu.WindowContinueGO = window;
}

// Takes the base type, because only fields of MenuManagerGeneral are used; a menu of another class
// derived from it can have the same loading panel.
void AddLoadingPanel(MenuManagerGeneral& menu, engine::Transform* safe) {
    engine::GameObject* loading = Panel(safe, "LoadingUI");
    MakeImage(loading->transform(), "Background", "", Place::Stretch(), {0.05f, 0.05f, 0.08f, 1});
    auto* variant = loading->AddComponent<LoadingUIManager>();
    variant->loadingUiByType = Panel(loading->transform(), "LoadingByType");
    // This picture and the room picture fill the same rectangle, so one covers the other while
    // both are active.
    variant->defencePanel = MakeImage(variant->loadingUiByType->transform(), "DefencePanel",
                                      "Sprites/battle_sky0", Place::Stretch())
                                ->gameObject();
    variant->roomPanel = MakeImage(variant->loadingUiByType->transform(), "RoomPanel",
                                   "Sprites/room_background", Place::Stretch())
                             ->gameObject();
    menu.slider = MakeBar(loading->transform(), "Bar", "Sprites/progress_frame",
                          "Sprites/progress_fill", Place::At({0.5f, 0}, {0, 90}, {720, 44}));
    menu.progressText = MakeText(loading->transform(), "Percent", "0%", 28,
                                 Place::At({0.5f, 0}, {0, 150}, {300, 40}));
    menu.LoadingUI = loading;
}

MenuManager* AddBattleMenuCanvas() {
    engine::Canvas* canvas = MakeCanvas("CanvasMenuManager$$", 10);
    engine::Transform* root = canvas->transform();
    engine::Transform* safe = MakeRect(root, "SafeArea", Place::Stretch())->transform();
    // The panels are all children of this rectangle, so adjusting it moves the whole menu at once,
    // shadows included.
    safe->gameObject()->AddComponent<SafeArea>();
    auto* menu = canvas->gameObject()->AddComponent<MenuManager>();
    menu->versionText = MakeText(safe, "Version", "", 18, Place::At({1, 0}, {-12, 8}, {200, 28}),
                                 engine::TextAnchor::LowerRight);
    // Children added later are drawn over earlier ones. The play interface therefore comes first
    // and the loading panel, with its opaque background, last; changing the order changes what
    // covers what.
    AddPlayInterface(*menu, safe);
    AddStartBanner(*menu, safe);
    AddContinueWindow(*menu, safe);
    AddVictoryPanel(*menu, safe);
    AddDefeatPanel(*menu, safe);
    AddPausePanel(*menu, safe);
    AddLoadingPanel(*menu, safe);
    return menu;
}

}  // namespace lastwall::content
