#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace lastwall {

// The continue offer after the wall falls: a countdown from 6 that loses the level when it runs
// out, and a continue for gems (from the level the remote settings name) that restores part of
// the wall. Without enough gems a need-gems window shows the gems missing and follows the count.
class WindowContinue : public engine::Component {
public:
    static constexpr const char* debugClassName = "Core::UI::WindowContinue:: ";
    engine::Text* countdownText = nullptr;
    engine::Text* buyContinueForGemsText = nullptr;
    engine::Text* buyContinueForGemsTextDisable = nullptr;
    engine::Text* bankGemsText = nullptr;
    engine::GameObject* continueForGemsButton = nullptr;
    engine::GameObject* continueForGemsButtonDisable = nullptr;
    int needGemsParam = 0;
    engine::GameObject* NeedCurrencyWinOpen = nullptr;
    engine::GameObject* NeedGemsWin = nullptr;
    engine::Text* needGemsText = nullptr;
    std::vector<engine::Text*> gemTxt;
    float countdown = 6;
    float countdownStart = 6;
    bool countdownStarted = false;
    int lastDisplayedValue = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PauseCountdown();
    void CloseWindow();
    void But_CloseWindow();
    void But_ContinueForGems();
    void But_ContinueForAds() { countdownStarted = false; }
    void CheckGemAndBuyContinue(int gemPrice, int percent);
    void OpenWinNeedGems(int needGems);
    void ButCloseNeedCurrency();
    void CloseWinNeedCurrency();
    engine::Routine CloseWinNeedCurrencyPause(float pause);
    void OnChangeGems(int startValue, int finalValue);
    void StartCountdown();
    void OpenWindow();
    void UpgradeCurrencyNum();

private:
    engine::Routine AnimateCountdownText();
};

}  // namespace lastwall
