#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/json/enum_names.h"

namespace engine {
class GameObject;
}

namespace lastwall {

// The hidden test panel of the home scene: cheats and developer switches, one button each,
// matched by the button's name.
class HelperTestingGame : public engine::Component {
public:
    enum class ButtonNames : int {
        Button1,
        Button2,
        Button3,
        ResetData,
        MaxCoin,
        MaxGems,
        UnlockAll,
        CoinAndUnclock,
        ResetWeapons,
        Unlock5levels,
        ResetWeap,
        ResetBoosters,
        ResetDefenders,
        ManualSpawn,
        ButtonShowHideDebug,
        RemoveAdsBut,
        ResetAllNewBut,
        Add500coin,
        Add500gems,
        ChoiseLevelsBut,
        ButtonsFinishLevel,
        ButtonSpendEnergy
    };

    // Its direct children are the panel's buttons.
    engine::Handle<engine::GameObject> TestOptionsPanel;

    void Start() override;
    void OnButtonClick(engine::GameObject* buttonObject);
    void CheckTextFields(const std::string& buttonName, engine::GameObject* boolText);
    void SetChoiseLevelsText();
    void SetAdsButtonTxt();
    void UpdateLevelNumberOfAttempts();
    void ResetLevelStars();

    // A button's name without spaces (with a warning) and without a leading "$".
    static std::string CleanName(const std::string& name);

private:
    void Act(ButtonNames name, engine::GameObject* buttonObject);
};

LASTWALL_ENUM_NAMES(HelperTestingGame::ButtonNames, Button1, Button2, Button3, ResetData, MaxCoin,
                    MaxGems, UnlockAll, CoinAndUnclock, ResetWeapons, Unlock5levels, ResetWeap,
                    ResetBoosters, ResetDefenders, ManualSpawn, ButtonShowHideDebug, RemoveAdsBut,
                    ResetAllNewBut, Add500coin, Add500gems, ChoiseLevelsBut, ButtonsFinishLevel,
                    ButtonSpendEnergy)

}  // namespace lastwall
