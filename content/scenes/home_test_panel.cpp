// The hidden test panel: its show/hide button and one button per cheat or switch.
#include "content/scenes/home_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/debug/helper_testing_game.h"

namespace lastwall::content {

namespace {
// One row of the table below. The name becomes the button object's name and the label its caption.
struct PanelButton {
    const char* name;
    const char* label;
    // Whether it shows its switch's value.
    bool withValue = false;
};
// No click is bound in this table or in the loop that reads it, so the names are what tells the
// buttons apart. Keep their spelling, odd ones included; two of them are also compared by text in
// the loop.
constexpr PanelButton kButtons[] = {
    {"MaxCoin", "Max coins"},
    {"MaxGems", "Max gems"},
    {"Add500coin", "+500 coins"},
    {"Add500gems", "+500 gems"},
    {"Unlock5levels", "+5 levels"},
    {"UnlockAll", "Unlock all"},
    {"CoinAndUnclock", "All + money"},
    {"ChoiseLevelsBut", ""},
    {"RemoveAdsBut", ""},
    {"ManualSpawn", "Manual spawn", true},
    {"ButtonsFinishLevel", "Finish buttons", true},
    {"ButtonSpendEnergy", "Spend energy", true},
    {"ResetWeapons", "Reset weapons"},
    {"ResetBoosters", "Reset boosters"},
    {"ResetDefenders", "Reset defenders"},
    {"ResetAllNewBut", "New game"},
    {"ResetData", "Delete prefs"},
    {"Button1", "Log 1"},
};
}  // namespace

void AddHomeTestPanel(engine::Transform* holder) {
    // The toggle lies beside the panel, not inside it, so it and its helper stay active while the
    // panel is hidden. It ends 84 below the top, and the panel's top margin of 100 keeps clear of
    // it.
    engine::Button* toggle = MakeButton(holder, "ButtonShowHideDebug", "Sprites/button_red", "TEST",
                                        Place::At({1, 1}, {-20, -20}, {140, 64}));
    auto* helper = toggle->gameObject()->AddComponent<HelperTestingGame>();
    engine::Image* panel =
        MakeImage(holder, "TestOptionsPanel", "", Place::Stretch(40, 40, 40, 100), {0, 0, 0, 0.9f});
    auto* grid = panel->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {220, 70};
    grid->spacing = {14, 14};
    // Five to a row puts the 18 buttons in four rows, 1156 wide and 322 high.
    grid->constraintCount = 5;
    helper->TestOptionsPanel = panel->gameObject();
    for (const PanelButton& entry : kButtons) {
        engine::Button* button = MakeButton(panel->transform(), entry.name, "Sprites/button_grey",
                                            "", Place::At({0, 1}, {0, 0}, {220, 70}));
        // The caption is made separately from the button so that it can be moved or renamed below.
        engine::Text* caption =
            MakeText(button->transform(), "Text", entry.label, 22, Place::Stretch(6, 4, 6, 4));
        if (entry.withValue) {
            // Moves the caption into the upper 60 percent, 42 of the 70 units, less a margin of 4.
            // The value gets the strip from 2 to 26 beneath it, so the two do not touch.
            caption->transform()->GetComponent<engine::RectTransform>()->Set(
                {0, 0.4f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -4});
            MakeText(button->transform(), "boolText", "False", 20, Place::Stretch(6, 2, 6, 44));
        }
        // Compared as std::string because == on two char pointers would compare addresses, not
        // text.
        if (std::string(entry.name) == "ChoiseLevelsBut")
            caption->gameObject()->SetName("ChoiseLevelsText");
        if (std::string(entry.name) == "RemoveAdsBut")
            caption->gameObject()->SetName("RemoveAdsText");
    }
    panel->gameObject()->SetActive(false);
}

}  // namespace lastwall::content
