// The home menu: the titles, the currency counts, the play buttons and the settings button.
#include "content/scenes/home_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/menu/main_menu_home_scene.h"

namespace lastwall::content {

namespace {
void AddCurrencyCount(MainMenuHomeScene& home, engine::Transform* panel, bool gems, float y) {
    const std::string name = gems ? "Gems" : "Coins";
    MakeImage(panel, name + "Icon", gems ? "Icons/Currency/currency1" : "Icons/Currency/currency0",
              Place::At({1, 1}, {-230, y}, {52, 52}));
    engine::Text* count = MakeText(panel, name, "0", 34, Place::At({1, 1}, {-60, y}, {160, 52}),
                                   engine::TextAnchor::MiddleLeft);
    (gems ? home.gemTxt : home.coinTxt).push_back(count);
}
}  // namespace

void AddHomeMenu(MainMenuHomeScene& home, engine::Transform* safe) {
    engine::Transform* panel = MakeRect(safe, "MenuScene", Place::Stretch())->transform();
    home.mainMenuPanel = panel->gameObject();
    AddCurrencyCount(home, panel, false, -44);
    AddCurrencyCount(home, panel, true, -104);
    MakeImage(panel, "Title", "Sprites/logo", Place::At({0.5f, 1}, {0, -30}, {400, 200}));
    home.Text_ttlChapter = MakeText(panel, "Text_ttlChapter", "CHAPTER {0}", 28,
                                    Place::At({0.5f, 0.5f}, {0, 110}, {400, 40}));
    home.Text_ttlDay =
        MakeText(panel, "Text_ttlDay", "DAY {0}", 44, Place::At({0.5f, 0.5f}, {0, 62}, {400, 56}));

    engine::Transform* main = MakeRect(panel, "MainMenuUI", Place::Stretch())->transform();
    home.MainMenuUI = main->gameObject();
    MakeHomeButton(main, "ButPlayBattle", "Sprites/button_green", "PLAY",
                   Place::At({0.5f, 0.5f}, {0, -40}, {320, 110}),
                   [&home] { home.ButPlayBattle(true); });
    home.roomPlayButton = MakeHomeButton(main, "ButPlayRoomGame", "Sprites/button_blue", "ROOM",
                                         Place::At({0.5f, 0.5f}, {0, -170}, {240, 80}),
                                         [&home] { home.ButPlayRoomGame(true); })
                              ->gameObject();
    engine::Button* settings =
        MakeHomeButton(main, "Setting", "Sprites/button_round", "",
                       Place::At({0, 0}, {30, 30}, {96, 96}), [&home] { home.Setting(true); });
    MakeImage(settings->transform(), "Icon", "Sprites/icon_settings",
              Place::Stretch(20, 20, 20, 20))
        ->raycastTarget = false;
    home.versionText =
        MakeText(panel, "versionText", "v", 20, Place::At({1, 0}, {-20, 14}, {200, 28}),
                 engine::TextAnchor::MiddleRight);
}

}  // namespace lastwall::content
