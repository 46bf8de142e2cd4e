/*
 * Runs test actions chosen by the name of the button's object. Start attaches click listeners to
 * this object's own button and to the active panel buttons whose names are known. A click goes to
 * OnButtonClick, which turns the cleaned name into an enum value and passes it to Act; Act changes
 * the player profile and in some cases loads a scene. Renaming a button object in the scene
 * therefore changes or removes its action.
 */
#include "home/debug/helper_testing_game.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "core/shell/game_mode.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace lastwall {

namespace {
using Name = HelperTestingGame::ButtonNames;

// Gives null when the button, its "boolText" child or the child's Text is missing, so callers
// treat the value label as optional.
engine::Text* BoolText(engine::GameObject* button) {
    engine::Transform* found = button ? button->transform()->Find("boolText") : nullptr;
    return found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void SetLabel(const char* objectName, const std::string& text) {
    if (engine::GameObject* go = engine::GameObject::Find(objectName))
        if (auto* label = go->GetComponent<engine::Text>()) label->SetText(text);
}

// Act calls this after the coin, gem, level unlock and ads actions, before any scene load they
// make.
void DebugGame() {
    PlayerProfile::VersionGame(MODE_GAMEPLAY::DEBUG_GAMEPLAY);
}

// Flips a switch and shows its new value on the button.
void Flip(bool (*get)(), void (*set)(bool), engine::GameObject* button) {
    set(!get());
    if (engine::Text* label = BoolText(button)) label->SetText(get() ? "True" : "False");
}
}  // namespace

// Start and OnButtonClick both match names through this, so the two must keep using it. Example:
// "$Max Coin" becomes "$MaxCoin", then "MaxCoin".
std::string HelperTestingGame::CleanName(const std::string& name) {
    std::string clean = name;
    if (clean.find(' ') != std::string::npos) {
        engine::Log::Warning("Validation::Button name '", name,
                             "' contains spaces. Spaces will be removed.");
        clean.erase(std::remove(clean.begin(), clean.end(), ' '), clean.end());
    }
    // Runs after the spaces are gone, so a "$" behind a leading space is found too. One "$" is
    // removed at most, and a name that is just "$" stays.
    if (clean.size() > 1 && clean[0] == '$') clean.erase(0, 1);
    return clean;
}

void HelperTestingGame::Start() {
    // Without a GameMode the panel keeps the state it has in the scene.
    if (GameMode* mode = GameMode::Instance.get(); mode && TestOptionsPanel)
        TestOptionsPanel->SetActive(mode->showTestOption);
    // Comes before the panel check below, so a helper placed on a button works without a panel.
    if (auto* own = gameObject()->GetComponent<engine::Button>())
        own->onClick.AddListener([this] { OnButtonClick(gameObject()); });
    if (!TestOptionsPanel) return;
    for (engine::Transform* child : TestOptionsPanel->transform()->children()) {
        engine::GameObject* go = child->gameObject();
        auto* button = go->GetComponent<engine::Button>();
        // Tests the child's own flag, not the panel's, so buttons are wired even if the panel was
        // just hidden. A child that is itself inactive now gets no listener here, even if it is
        // shown later.
        if (!go->activeSelf() || !button) continue;
        const std::string name = CleanName(go->name());
        if (!platform::EnumFromName<Name>(name)) {
            engine::Log::Error("Validation::Нет такой кнопки в списке функций buttonName=", name);
            continue;
        }
        // Clears earlier listeners so that one click acts once. This includes the one added above
        // if this object is itself a child of the panel.
        button->onClick.RemoveAllListeners();
        engine::Handle<engine::GameObject> target = go;
        // The target is looked up at click time, and OnButtonClick ignores null.
        button->onClick.AddListener([this, target] { OnButtonClick(target.get()); });
        if (engine::Transform* label = go->transform()->Find("boolText"))
            if (label->gameObject()->GetComponent<engine::Text>())
                CheckTextFields(name, label->gameObject());
    }
}

// Fills in the starting value of a switch. Only three names have one; another button with a
// "boolText" label, such as MaxCoin, shows "Error" until it is clicked.
void HelperTestingGame::CheckTextFields(const std::string& buttonName,
                                        engine::GameObject* boolText) {
    auto* label = boolText ? boolText->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    auto shown = [](bool on) { return on ? "True" : "False"; };
    if (buttonName == "ButtonsFinishLevel") {
        label->SetText(shown(PlayerProfile::debugButtonsFinishLevel()));
    } else if (buttonName == "ManualSpawn") {
        label->SetText(shown(PlayerProfile::debugManualSpawn()));
    } else if (buttonName == "ButtonSpendEnergy") {
        label->SetText(shown(PlayerProfile::debugButtonSpendEnergy()));
    } else {
        engine::Log::Debug("Validation:: Unknown button: ", buttonName);
        label->SetText("Error");
    }
}

void HelperTestingGame::SetChoiseLevelsText() {
    SetLabel("ChoiseLevelsText",
             PlayerProfile::ChoiseLevels() ? "Choise Start Levels ON" : "Choise Start Levels OFF");
}

// The label tells the state of the ads, not of the flag: RemoveAds true reads "Ads OFF".
void HelperTestingGame::SetAdsButtonTxt() {
    SetLabel("RemoveAdsText", PlayerProfile::RemoveAds() ? "Ads OFF" : "Ads ON");
}

// Clears attempts from the current level up to, not including, countAllLevels. With LevelPass 3
// and a count of 10 that is levels 3 to 9; with LevelPass 0 it starts at 1.
void HelperTestingGame::UpdateLevelNumberOfAttempts() {
    for (int level = std::max(1, PlayerProfile::LevelPass());
         level < PlrRemoteSettings::countAllLevels; ++level)
        PlayerProfile::LevelNumberOfAttempts(level, 0);
}

void HelperTestingGame::ResetLevelStars() {
    // Levels count from 1.
    for (int level = std::max(1, PlayerProfile::LevelPass());
         level < PlrRemoteSettings::countAllLevels; ++level)
        PlayerProfile::LevelStar(level, 0);
}

void HelperTestingGame::OnButtonClick(engine::GameObject* buttonObject) {
    if (!buttonObject) return;
    const std::string name = CleanName(buttonObject->name());
    if (engine::Text* label = BoolText(buttonObject)) label->SetText("??");
    const std::optional<Name> action = platform::EnumFromName<Name>(name);
    // Button3 and ResetWeap are valid enum names without an action, so they are reported like
    // unknown ones.
    if (!action || *action == Name::Button3 || *action == Name::ResetWeap) {
        engine::Log::Debug("Validation:: Unknown button clicked: ", name);
        return;
    }
    if (*action == Name::Button1 || *action == Name::Button2) {
        engine::Log::Debug(name, " clicked");
        return;
    }
    engine::Log::Debug(name, " clicked");
    Act(*action, buttonObject);
}

void HelperTestingGame::Act(ButtonNames name, engine::GameObject* buttonObject) {
    auto unlockLevels = [this](bool reload) {
        // Both loops start at the current LevelPass, so they must run before it is raised.
        // Afterwards they would start at countAllLevels and change nothing.
        UpdateLevelNumberOfAttempts();
        ResetLevelStars();
        PlayerProfile::LevelPass(PlrRemoteSettings::countAllLevels);
        PlayerProfile::isFirstStartMode(false);
        DebugGame();
        if (reload) engine::SceneManager::LoadScene(0);
    };
    switch (name) {
        case Name::ResetData:
            // Without a GameMode this button does nothing.
            if (GameMode::Instance) GameMode::ResetDATA();
            break;
        case Name::MaxCoin:
            PlayerProfile::SavedCoins(9999999);
            DebugGame();
            break;
        case Name::MaxGems:
            PlayerProfile::SavedGems(99999);
            DebugGame();
            break;
        case Name::UnlockAll:
            unlockLevels(true);
            break;
        case Name::CoinAndUnclock:
            PlayerProfile::SavedCoins(9999999);
            PlayerProfile::SavedGems(99999);
            // Unlocks the levels without loading a scene, unlike UnlockAll.
            unlockLevels(false);
            break;
        case Name::ResetWeapons:
            PlayerProfile::ResetWeaponsAndSlots();
            engine::SceneManager::LoadScene(1);
            break;
        case Name::ResetBoosters:
            PlayerProfile::ResetBoostersAndSlots();
            engine::SceneManager::LoadScene(1);
            break;
        case Name::ResetDefenders:
            PlayerProfile::ResetDefendersAndSlots();
            engine::SceneManager::LoadScene(1);
            break;
        case Name::Unlock5levels:
            // Counts on from the current progress, so 3 becomes 8. Unlike unlockLevels, it leaves
            // attempts and stars as they are.
            PlayerProfile::LevelPass(PlayerProfile::LevelPass() + 5);
            PlayerProfile::isFirstStartMode(false);
            PlayerProfile::isNotNewGame(true);
            DebugGame();
            engine::SceneManager::LoadScene(0);
            break;
        case Name::ManualSpawn:
            // The same name is passed twice: Flip's parameter types pick the getter overload
            // first, then the setter.
            Flip(PlayerProfile::debugManualSpawn, PlayerProfile::debugManualSpawn, buttonObject);
            break;
        case Name::ButtonsFinishLevel:
            Flip(PlayerProfile::debugButtonsFinishLevel, PlayerProfile::debugButtonsFinishLevel,
                 buttonObject);
            break;
        case Name::ButtonSpendEnergy:
            Flip(PlayerProfile::debugButtonSpendEnergy, PlayerProfile::debugButtonSpendEnergy,
                 buttonObject);
            break;
        case Name::ChoiseLevelsBut:
            SoundManager::Click();
            PlayerProfile::ChoiseLevels(!PlayerProfile::ChoiseLevels());
            // Called after the switch, because the label text is taken from the stored flag.
            SetChoiseLevelsText();
            break;
        case Name::RemoveAdsBut:
            SoundManager::Click();
            PlayerProfile::RemoveAds(!PlayerProfile::RemoveAds());
            SetAdsButtonTxt();
            DebugGame();
            break;
        case Name::ResetAllNewBut:
            PlayerProfile::ResetStartTutorial();
            PlayerProfile::ResetPlrProfData();
            // Written at once: saves are skipped while no level is passed.
            PlayerProfile::SaveJsonMain();
            engine::SceneManager::LoadScene(0);
            break;
        case Name::Add500coin:
            PlayerProfile::SavedCoins(PlayerProfile::SavedCoins() + 500);
            DebugGame();
            break;
        case Name::Add500gems:
            PlayerProfile::SavedGems(PlayerProfile::SavedGems() + 500);
            DebugGame();
            break;
        case Name::ButtonShowHideDebug:
            if (!TestOptionsPanel) break;
            if (!TestOptionsPanel->activeSelf()) {
                // Start does not set these two labels, so they are brought up to date each time
                // the panel opens. Closing the panel loads scene 1 instead.
                TestOptionsPanel->SetActive(true);
                SetAdsButtonTxt();
                SetChoiseLevelsText();
            } else {
                TestOptionsPanel->SetActive(false);
                engine::SceneManager::LoadScene(1);
            }
            break;
        // Reached by none of the clicks from OnButtonClick: it returns early for Button1, Button2,
        // Button3 and ResetWeap, and the other names have a case.
        default:
            break;
    }
}

}  // namespace lastwall
