#pragma once

#include <string>
#include <vector>

#include "core/analytics/gameplay_values.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "services/energy/wait_action_after.h"
#include "services/tutorial/tutorial_hosts.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace lastwall {

// The home-scene controller; there is none outside the home scene. On its first frame it decides
// whether the home screen shows at all or the next level starts at once, runs the first-start
// road and the two early lessons, grants the gems of an update, routes the play button, loads
// the battle and room scenes behind the loading panel, and hosts the currency windows and the
// opener of the hidden test panel. Every reference may be missing: what is missing is skipped.
class MainMenuHomeScene : public TutorialHome {
public:
    static inline engine::Handle<MainMenuHomeScene> Instance;
    // Taps on the two hidden settings buttons that open the test panel.
    static constexpr int kTitleTapsToUnlock = 5;
    static constexpr int kShadowTapsToUnlock = 4;

    engine::Handle<engine::GameObject> StartUI;
    // The home menu panel (shown and hidden by SetActiveMenu).
    engine::Handle<engine::GameObject> mainMenuPanel;
    // The part of the menu the shop replaces.
    engine::Handle<engine::GameObject> MainMenuUI;
    engine::Handle<engine::GameObject> NeedCoinsWin;
    engine::Handle<engine::GameObject> _panelEnergy;
    engine::Handle<engine::GameObject> NeedCoinsWin_buyForGems;
    engine::Handle<engine::GameObject> NeedGemsWin;
    engine::Handle<engine::GameObject> NeedCurrencyWinOpen;
    engine::Handle<engine::Text> needCoinsText;
    engine::Handle<engine::Text> needGemsText;
    int needCoinsParam = 0;
    int priceForGemParam = 0;
    int needGemsParam = 0;
    engine::Handle<engine::GameObject> shopPanel;
    engine::Handle<engine::GameObject> MapUI;
    // Shown while a scene loads; holds the bar and its percentage.
    engine::Handle<engine::GameObject> loadingPanel;
    engine::Handle<engine::GameObject> Settings;
    engine::Handle<engine::GameObject> SetLanguage;
    engine::Handle<engine::GameObject> setLanguageButton;
    // The room play button: shown only while a next room level exists.
    engine::Handle<engine::GameObject> roomPlayButton;
    std::string facebookLink = "https://www.facebook.com/lastwallgame";
    std::string twitterLink = "https://twitter.com/lastwallgame";
    std::vector<engine::Handle<engine::Text>> coinTxt;
    std::vector<engine::Handle<engine::Text>> gemTxt;
    engine::Handle<engine::Text> Text_ttlDay;
    engine::Handle<engine::Text> Text_ttlChapter;
    engine::Handle<engine::Text> versionText;
    engine::Handle<engine::Image> soundImage;
    engine::Handle<engine::Image> musicImage;
    std::shared_ptr<engine::Sprite> soundImageOn, soundImageOff, musicImageOn, musicImageOff;
    engine::Handle<engine::Button> ButtonDebugSettingsTtl;
    engine::Handle<engine::Button> ButtonDebugSettingsShadow;
    int countClickButtonDebugSettingsTtl = 0;
    int countClickButtonDebugSettingsShadow = 0;
    engine::Handle<engine::GameObject> DebugHelperButtonAndPanel;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> progressText;
    // The name of the advertisement service's test scene.
    std::string adTestSceneName = "AdsTest";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Play routing and scene loading ------------------------------------------------------
    void StartBattle() override;
    void StartRoomGame();
    void OnStartLevelAndSpendEnergy(WAIT_ACTION_AFTER typeBattle);
    void LoadScene() override;
    void LoadScene(const std::string& sceneName);
    void LoadRoomScene();
    // True while a scene load runs: further play, map and room requests are ignored.
    bool isLoading() const { return loading_; }
    // Whether the room level due next has a level file the room scene can play.
    static bool NextRoomLevelExists();

    // ---- Panels and labels -------------------------------------------------------------------
    void SetActiveMenu(bool _act) override;
    void SetActiveShopUI(bool _act) override;
    void SetActiveWin(engine::GameObject* win, bool _act);
    void UpgradeCurrencyNum();
    void CheckSoundMusic();

    // ---- Button handlers ---------------------------------------------------------------------
    void ButPlayBattle(bool);
    void ButPlayRoomGame(bool);
    void ButOpenMap(bool open);
    void OpenMenuScene();
    void BtnShop(bool open);
    void BtnShopClose(bool open);
    void Setting(bool open);
    void ButShowSetLanguage(bool open);
    void ShowSetLanguageButton(bool set);
    void But_UniversalOpen(engine::GameObject* go);
    void But_UniversalClose(engine::GameObject* go);
    void TurnSound();
    void TurnMusic();
    void Facebook();
    void Twitter();
    void ExitGame();
    void Tutorial();
    void ButLoadAdTestScene();

    // ---- Test panel tap lock -----------------------------------------------------------------
    void OnButtonDebugSettingsTtlClick();
    void ButtonDebugSettingsShadowClick();

    // ---- Currency windows --------------------------------------------------------------------
    void OpenNeedCoinsWin_buyForGems(int needCoins);
    // The same routine run on `runner`, so it ends with the card or slot that asked.
    void OpenNeedCoinsWin_buyForGems(int needCoins, engine::Component& runner);
    void OpenWinNeedCoins(int needCoins);
    void OpenWinNeedGems(int needGems, NEED_GEMS_FOR needGemsFor);
    void CheckExchangeCoins4Gems(int gemPrice, int countBuyCoins, int productId);
    void ButBuyCoinsForGems();
    void CheckGemAndBuyCoins();
    void ButCloseNeedCurrency();
    void CloseWinNeedCurrency();
    void CloseWinNeedCurrencyPause(float pause);
    void OnChangeCoins(int startValue, int finalValue);
    void OnChangeGems(int startValue, int finalValue);

private:
    // What a coin or gem change moves: the counts, the open window's amount and what it needs.
    struct CurrencyWindow {
        const std::vector<engine::Handle<engine::Text>>& counts;
        const engine::Handle<engine::Text>& amount;
        int& need;
        float countToZeroSeconds;
        float closeAfterSeconds;
    };
    void FollowCurrencyChange(const CurrencyWindow& window, int startValue, int finalValue);
    engine::Routine StartUpRoutine();
    engine::Routine HandOverToTutorial();
    engine::Routine MapRoutine(bool open);
    engine::Routine LoadAsynchronously(std::string sceneName);
    engine::Routine OpenCoinWindow(engine::GameObject* window, int needCoins, bool withPrice);
    engine::Routine ClosePause(float pause);
    void OpenBattleScene();
    void OpenRoomGameScene();
    void ResetTapLock();
    void RunPistolLesson();
    void RunEnergyLesson();
    // This start goes on with a lesson: the pistol lesson at its level while the pistol is not
    // upgraded, or the energy lesson at its level before it has run.
    static bool StartsALesson();
    // Ends a lesson the player left half-way, so that it neither holds saving nor waits for
    // steps that never come.
    static void EndLeftLesson();
    void GrantUpdateGems();
    void ShowSwitchPictures();
    // The buy button of a coin window, where it has one.
    static engine::Button* CoinWindowBuyButton(engine::GameObject* window);
    // Whether the amount label of a window is shown.
    static bool LabelShown(const engine::Handle<engine::Text>& label);

    bool loading_ = false;
};

}  // namespace lastwall
