// Every scene in the player's language: a Russian or a Chinese player's home screen with its
// windows, a battle with its panels and a room level with its panels show only texts of the
// localisation table and the few literals ForeignTexts allows; a language chosen with the
// settings open relabels the settings and the screen behind them at once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/state/game_manager.h"
#include "battle/ui/menu_manager.h"
#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "core/tables/locale_list.h"
#include "engine/core/prefs.h"
#include "home/shop/shop_world.h"
#include "rooms/ui/room_game_manager.h"
#include "support/scene_texts.h"

namespace lastwall {
namespace {

using testing::kShop;
using testing::ShopWorld;

const std::string kBattle = "/CanvasMenuManager$$/SafeArea";
const std::string kSettings = "/HomeWindows/Settings/BG";
const std::string kChooser = "/HomeWindows/SetLanguage/BG/Chooser/LanguageChooser(Clone)/Languages";

// The foreign texts found over the steps of a test, each once with the step that found it.
class Findings {
public:
    // Takes in only what is on show at the moment of the call, so each step calls it after its tap
    // or run. emplace keeps the first entry: a text seen on the home screen and again behind the
    // settings stays listed under the home screen.
    void Look(const std::string& where) {
        for (const std::string& line : testing::ForeignTexts()) found_.emplace(line, where);
    }
    // The map orders the lines by text, not by the step that found them.
    std::string Listed() const {
        std::vector<std::string> lines;
        for (const auto& [line, where] : found_) lines.push_back(line + " (" + where + ")");
        return testing::Listed(lines);
    }
    bool empty() const { return found_.empty(); }

private:
    std::map<std::string, std::string> found_;
};

// A returning player (12 levels passed, 4 room levels) who chose the language.
ShopWorld::Prepare PlayerOf(LOCALE_LIST language) {
    // The language is captured by value, since the function returned here runs after PlayerOf has
    // ended.
    return [language](PlrProfData& d) {
        d.setLocale = language;
        // Twelve levels passed make 13 the next one: the battle test plays level 13, and the
        // language test expects 13 in the home screen's day label. Change them together.
        d.LevelReached = 12;
        d.RoomsLevelReached = 4;
        d.playerWeapons[1] = {{1, 2, 1, false}, 5, 125};
        d.weaponSlots[1].itemIdSlot = 1;
    };
}

// Each TEST_P below runs once for every language given to INSTANTIATE_TEST_SUITE_P.
class LocalizedScenes : public ::testing::TestWithParam<LOCALE_LIST> {};

TEST_P(LocalizedScenes, TheHomeScreenTheSettingsTheShopAndTheEnergyWindow) {
    // Energy below its maximum, so the energy bar's "+" shows.
    ShopWorld world(PlayerOf(GetParam()), [] { engine::Prefs::SetInt("EnergyCount", 2); });
    // Stops the test if the profile's language was not taken up, as the texts found after that
    // would say nothing about this language.
    ASSERT_EQ(LocalizationManager::selectedLanguage, static_cast<int>(GetParam()));
    Findings findings;
    findings.Look("the home screen");
    world.Tap("/HomeMenu$$/SafeArea/MenuScene/MainMenuUI/Setting");
    findings.Look("the settings");
    world.Tap(kSettings + "/ButShowSetLanguage");
    findings.Look("the language chooser");
    // The windows are closed from the top down, the chooser before the settings that opened it, so
    // that the shop is opened from the home screen.
    world.Tap("/HomeWindows/SetLanguage/BG/ButtonClose");
    world.Tap(kSettings + "/ButtonClose");
    world.OpenShop();
    struct Tab {
        const char* button;
        const char* panel;
        const char* card;  // the card whose info popup opens, or none
        const char* popup;
    };
    for (const Tab& tab :
         {Tab{"Tab_ShopGuns", "_ShopGuns", "WeaponCard1", "WeaponInfoPopup"},
          Tab{"Tab_ShopBoosters", "_ShopBoosters", "BoosterCard0", "BoosterInfoPopup"},
          Tab{"Tab_ShopDefenders", "_ShopDefenders", "DefenderCard0", "DefenderInfoPopup"},
          Tab{"Tab_ShopCoins", "_ShopCoins", nullptr, nullptr}}) {
        world.Tap(kShop + "/" + tab.button);
        findings.Look(tab.panel);
        // The coins tab has no card to open. Without this skip its null `card` and `popup` would
        // go into the string building below.
        if (!tab.card) continue;
        world.Tap(ShopWorld::CardPath(tab.panel, tab.card) + "/ButInfoShow");
        findings.Look(std::string("the popup of ") + tab.card);
        // The popup is closed before the next round taps another tab.
        world.Tap(kShop + "/" + tab.popup + "/Frame/ButClose");
    }
    world.Tap(kShop + "/BtnShopClose");
    world.Tap("/EnergyManager/EnergyBar/_addEnergyButton");
    findings.Look("the energy window");
    // Checked once at the end, so a single run lists the foreign texts of all the steps instead of
    // stopping at the first.
    EXPECT_TRUE(findings.empty()) << findings.Listed();
}

TEST_P(LocalizedScenes, TheBattleItsPauseContinueVictoryAndDefeatPanels) {
    ShopWorld world(PlayerOf(GetParam()));
    Findings findings;
    PlayerProfile::levelPlaying = 13;
    // Gems enough for a continue, so the wall's fall opens the continue window.
    world.data().Gems = 50;
    world.LoadScene("Playing");
    findings.Look("the start banner");
    world.Run(300);
    findings.Look("the battle");
    MenuManager::Instance->Pause();
    world.Run(3);
    ASSERT_TRUE(ShopWorld::Shown(kBattle + "/PauseUI"));
    findings.Look("the pause panel");
    // The second call leaves the pause, so the battle goes on before the wall's fall is forced.
    MenuManager::Instance->Pause();
    GameManager::Instance->PreGameOver();
    world.Run(2 * 60);
    ASSERT_TRUE(ShopWorld::Shown(kBattle + "/WindowContinue"));
    findings.Look("the continue window");
    // Nothing answers the continue window here; left alone for these frames, it gives way to the
    // defeat panel.
    world.Run(8 * 60);
    ASSERT_TRUE(ShopWorld::Shown(kBattle + "/FailUI"));
    findings.Look("the defeat panel");

    // The first battle ended in defeat, so the victory needs a battle of its own.
    world.LoadScene("Playing");
    world.Run(300);
    GameManager::Instance->Victory();
    world.Run(9 * 60);
    ASSERT_TRUE(ShopWorld::Shown(kBattle + "/VictotyUI/VictoryPanel"));
    findings.Look("the victory panel");
    EXPECT_TRUE(findings.empty()) << findings.Listed();
}

TEST_P(LocalizedScenes, TheFirstBattlesLessonAndTheSecondBattlesAimingHint) {
    const LOCALE_LIST language = GetParam();
    // PlayerOf would give a player with 12 levels passed; the lesson needs one who has passed
    // none.
    ShopWorld world([language](PlrProfData& d) {
        d.setLocale = language;
        d.LevelReached = 0;
    });
    Findings findings;
    PlayerProfile::levelPlaying = 1;
    world.LoadScene("Playing");
    world.Run(140);
    findings.Look("the first battle's lesson");
    // The same world goes on to the second battle: the profile is moved on by hand, as if level 1
    // had been won, before the scene is loaded again.
    world.data().LevelReached = 1;
    PlayerProfile::levelPlaying = 2;
    world.LoadScene("Playing");
    world.Run(300);
    findings.Look("the second battle");
    EXPECT_TRUE(findings.empty()) << findings.Listed();
}

TEST_P(LocalizedScenes, TheRoomLevelItsLessonPauseVictoryAndFailPanels) {
    ShopWorld world(PlayerOf(GetParam()));
    Findings findings;
    // Room levels count from 0, while the battles' levelPlaying counts from 1.
    PlayerProfile::levelRoomPlaying = 0;
    world.LoadScene("RoomGame");
    world.Run(120);
    findings.Look("the room level");
    RoomGameManager::Instance->Victory();
    world.Run(5 * 60);
    ASSERT_TRUE(ShopWorld::Shown("/RoomMenuManager/SafeArea/VictotyUI"));
    findings.Look("the victory panel");
    // A fresh load, since the room just won cannot also show the fail panel's road from its start.
    world.LoadScene("RoomGame");
    world.Run(120);
    RoomGameManager::Instance->GameOver();
    world.Run(5 * 60);
    ASSERT_TRUE(ShopWorld::Shown("/RoomMenuManager/SafeArea/FailUI"));
    findings.Look("the fail panel");
    EXPECT_TRUE(findings.empty()) << findings.Listed();
}

// The last argument names each instance after its language, so a failure shows which one it was.
// GoogleTest takes only letters, digits and underscores in such names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Languages, LocalizedScenes,
                         ::testing::Values(LOCALE_LIST::ru, LOCALE_LIST::zh), [](const auto& info) {
                             return std::string(platform::EnumName(info.param));
                         });

std::string TextOf(const std::string& path) {
    return ShopWorld::TextOf(path);
}

// An English player opens the settings and, from there, the language chooser: each language
// chosen relabels the chooser, the settings and the home screen behind them in the same frame.
TEST(LocalizedScenesLanguageChange, TheOpenSettingsAndTheScreenBehindFollowEachChoice) {
    ShopWorld world(PlayerOf(LOCALE_LIST::en_us));
    world.Tap("/HomeMenu$$/SafeArea/MenuScene/MainMenuUI/Setting");
    world.Tap(kSettings + "/ButShowSetLanguage");
    // Compared with a literal to prove that the start is in English, which makes the first choice
    // in the loop a real change.
    ASSERT_EQ(TextOf(kSettings + "/ButtonDebugSettingsTtl/Text"), "SETTINGS");
    // Each choice differs from the one before, and the last returns to the starting language, so
    // the way back is covered too.
    for (const LOCALE_LIST language : {LOCALE_LIST::ru, LOCALE_LIST::zh, LOCALE_LIST::en_us}) {
        SCOPED_TRACE(std::string(platform::EnumName(language)));
        const int id = static_cast<int>(language);
        // The chooser's buttons are named by the number of the enum value.
        world.Tap(kChooser + "/Language" + std::to_string(id));
        ASSERT_EQ(LocalizationManager::selectedLanguage, id);
        // The id is passed explicitly, so the expected texts come from the table's column for this
        // choice.
        const auto translated = [id](const char* key) {
            return LocalizationManager::GetTranslate(key, id);
        };
        EXPECT_EQ(TextOf(kSettings + "/ButtonDebugSettingsTtl/Text"), translated("_ttlSettings"));
        EXPECT_EQ(TextOf(kSettings + "/ExitGame/Text"), translated("_btnQuit"));
        EXPECT_EQ(TextOf(kSettings + "/ButShowSetLanguage/Text"), translated("_ttlLanguage"));
        EXPECT_EQ(TextOf("/HomeWindows/SetLanguage/BG/Chooser/LanguageChooser(Clone)/Title"),
                  translated("_ttlLanguage"));
        EXPECT_EQ(TextOf("/HomeMenu$$/SafeArea/MenuScene/MainMenuUI/ButPlayBattle/Text"),
                  translated("_btnPlay"));
        std::string day = translated("_ttlDay");
        // The placeholder's three characters give way to the next level, 12 + 1. A translation
        // without "{0}" makes find return npos and replace throw std::out_of_range, which fails
        // the test.
        day.replace(day.find("{0}"), 3, "13");
        EXPECT_EQ(TextOf("/HomeMenu$$/SafeArea/MenuScene/MainMenuUI/Text_ttlDay"), day);
        // The labels above are checked by name; this sweep also catches any other text left in the
        // previous language.
        const std::vector<std::string> foreign = testing::ForeignTexts();
        EXPECT_TRUE(foreign.empty()) << testing::Listed(foreign);
    }
}

}  // namespace
}  // namespace lastwall
