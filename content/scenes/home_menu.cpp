// The home menu: the titles, the currency counts, the play buttons and the settings button.
#include "content/scenes/home_parts.h"
#include "content/scenes/shop_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/menu/main_menu_home_scene.h"

namespace lastwall::content {

namespace {
// Adds one icon and count, and appends the text to the coin or gem list of the home component. The
// lists can hold several texts, so the same balance can be shown in more than one place.
void AddCurrencyCount(MainMenuHomeScene& home, engine::Transform* panel, bool gems, float y) {
    const std::string name = gems ? "Gems" : "Coins";
    MakeImage(panel, name + "Icon", gems ? "Icons/Currency/currency1" : "Icons/Currency/currency0",
              Place::At({1, 1}, {-230, y}, {46, 46}));
    engine::Text* count = MakeText(panel, name, "0", 32, Place::At({1, 1}, {-60, y}, {160, 46}),
                                   engine::TextAnchor::MiddleLeft);
    (gems ? home.gemTxt : home.coinTxt).push_back(count);
}
}  // namespace

void AddHomeMenu(MainMenuHomeScene& home, engine::Transform* safe) {
    engine::Transform* panel = MakeRect(safe, "MenuScene", Place::Stretch())->transform();
    // Two objects are kept for two uses. Hiding this one takes away the menu, the shop and the
    // counts together; hiding MainMenuUI below takes away just the menu part, which uncovers the
    // shop and leaves the counts in view.
    home.mainMenuPanel = panel->gameObject();
    // The shop lies under the menu's own part, which it replaces while open.
    AddShopUI(home, panel);

    engine::Transform* main = MakeRect(panel, "MainMenuUI", Place::Stretch())->transform();
    home.MainMenuUI = main->gameObject();
    // Opaque, so the shop beneath shows only once this part is hidden.
    MakeImage(main, "Backdrop", "Sprites/home_background", Place::Stretch());
    MakeImage(main, "Title", "Sprites/logo", Place::At({0.5f, 1}, {0, -30}, {400, 200}));
    home.Text_ttlChapter = MakeText(main, "Text_ttlChapter", "_ttlChapter", 28,
                                    Place::At({0.5f, 0.5f}, {0, 110}, {400, 40}));
    home.Text_ttlDay =
        MakeText(main, "Text_ttlDay", "_ttlDay", 44, Place::At({0.5f, 0.5f}, {0, 62}, {400, 56}));
    MakeHomeButton(main, "ButPlayBattle", "Sprites/button_green", "_btnPlay",
                   Place::At({0.5f, 0.5f}, {0, -40}, {320, 110}),
                   [&home] { home.ButPlayBattle(true); });
    // The button's object is kept, unlike that of the battle button above, so the home component
    // can show or hide the bonus level on its own.
    home.roomPlayButton =
        MakeHomeButton(main, "ButPlayRoomGame", "Sprites/button_blue", "_btnBonusLevel",
                       Place::At({0.5f, 0.5f}, {0, -170}, {240, 80}),
                       [&home] { home.ButPlayRoomGame(true); })
            ->gameObject();
    MakeHomeButton(main, "BtnShop", "Sprites/button_yellow", "_ttlShop",
                   Place::At({1, 0}, {-30, 30}, {220, 90}), [&home] { home.BtnShop(true); });
    engine::Button* settings =
        MakeHomeButton(main, "Setting", "Sprites/button_round", "",
                       Place::At({0, 0}, {30, 30}, {96, 96}), [&home] { home.Setting(true); });
    // The icon is a picture on top of the button, so it is taken out of pointer hits and the
    // button's own image receives them. The margins of 20 leave it 56 of the button's 96 units.
    MakeImage(settings->transform(), "Icon", "Sprites/icon_settings",
              Place::Stretch(20, 20, 20, 20))
        ->raycastTarget = false;
    // Starts at 140, to the right of the settings button, which spans 30 to 126.
    home.versionText =
        MakeText(main, "versionText", "", 20, Place::At({0, 0}, {140, 14}, {200, 28}),
                 engine::TextAnchor::MiddleLeft);
    // Over both the menu and the shop.
    AddCurrencyCount(home, panel, false, -36);
    // The rows are 46 high and 52 apart, which leaves a gap of 6 between coins and gems.
    AddCurrencyCount(home, panel, true, -88);
}

}  // namespace lastwall::content
