/*
 * Runs the battle's menus on top of the shared base: it opens the level, relays wave, health and
 * kill figures to the HUD, and handles pause, the continue offer, the end of the level and the
 * buttons that leave it. Leaving is split in two. A button handler first checks that no scene
 * change is pending, settles energy or destination, sets the game state and in most cases asks for
 * an ad with that same state; the Proceed methods for the next level or room do the loading
 * itself.
 */
#include "battle/ui/menu_manager.h"

#include <algorithm>

#include "battle/hero/character_manager_by_slot.h"
#include "battle/state/battle_services.h"
#include "battle/state/battle_settings.h"
#include "battle/state/game_manager.h"
#include "battle/ui/ui_ui.h"
#include "battle/ui/window_continue.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/gameplay_values.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/floating_text_manager.h"
#include "core/profile/player_profile.h"
#include "core/shell/game_mode.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"

namespace lastwall {

namespace {
void PauseMusic(bool pause) {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PauseMusic(pause);
}

GameManager* Battle() {
    return GameManager::Instance.get();
}
}  // namespace

void MenuManager::Awake() {
    Instance = this;
    FloatingTextManager::battleMenu = this;
    MenuManagerGeneral::Awake();
    if (btnGiveUpPause) {
        // Listeners added earlier are dropped, so a press runs only the confirm step.
        btnGiveUpPause->onClick.RemoveAllListeners();
        btnGiveUpPause->onClick.AddListener([this] { But_OpenConfirmWindow(); });
    }
    if (WindowContinueGO) {
        // The component is kept before the window is hidden, so later calls can reach it directly;
        // the window stays hidden until PreGameOverCo shows it.
        windowContinue = WindowContinueGO->GetComponent<WindowContinue>();
        WindowContinueGO->SetActive(false);
    }
    if (GameMode* mode = GameMode::Instance.get(); mode && TestOption)
        TestOption->SetActive(mode->showTestOption);
}

engine::Routine MenuManager::FirstFrameRoutine() {
    // Started alongside rather than awaited, so this routine goes on after one frame even if the
    // base one is still running.
    StartCoroutine(MenuManagerGeneral::FirstFrameRoutine());
    co_await engine::NextFrame{};
    GameStateGetSet(GameState::Playing);
    // There are three openings: the first start gets the tutorial dialogue, a level tried before
    // starts at once, and a first attempt opens with the level dialogue, which carries StartLevel
    // as its follow-up.
    if (PlayerProfile::isFirstStartMode()) {
        BattleServices::StartNewTutorialDialogue(TODO_AFTER_DIALOGUE::TutStep4_StartLevelDialogue,
                                                 0.5f);
    } else if (PlayerProfile::LevelNumberOfAttempts(PlayerProfile::levelPlaying) != 0) {
        if (GameManager* battle = Battle()) battle->StartGame();
        ShowUI("");
    } else {
        BattleServices::StartLevelDialogue(TODO_AFTER_DIALOGUE::StartLevel, 0);
    }
    if (buttonPauseTtl) buttonPauseTtl->onClick.AddListener([this] { ButtonPauseTtlOnclick(); });
    if (buttonPauseShadow)
        buttonPauseShadow->onClick.AddListener([this] { ButtonPauseShadowOnclick(); });
}

void MenuManager::OnStartDialogue(DIALOGUE_SEAKER_TYPE speaker) {
    MenuManagerGeneral::OnStartDialogue(speaker);
    // The movement buttons stay visible only while the tutorial speaker talks; other speakers hide
    // them.
    MySetActive(MovingPlayerBtnUI, speaker == DIALOGUE_SEAKER_TYPE::_Tutorial);
}

void MenuManager::OnEndDialogue(TODO_AFTER_DIALOGUE followUp) {
    // Called without an argument, GameStateGetSet reads the state. After the tutorial step, or
    // once the level is won or lost, the movement buttons stay hidden and the battle UI is not
    // brought back.
    const GameState state = GameStateGetSet();
    if (followUp == TODO_AFTER_DIALOGUE::TutStep4_StartLevelDialogue ||
        state == GameState::GameOver || state == GameState::Success) {
        MySetActive(MovingPlayerBtnUI, false);
        return;
    }
    ShowUI("");
    MySetActive(MovingPlayerBtnUI, true);
    CharacterManagerBySlot::ChoiceNotEmptySlotWithBullet(-1, true);
}

void MenuManager::PauseTimeScaleProceed() {
    engine::Log::Debug("MenuManager:: PauseTimeScaleProceed LevelPass=",
                       PlayerProfile::LevelPass());
    if (PauseButtonHolder)
        PauseButtonHolder->SetActive(PlayerProfile::LevelPass() >=
                                     PlayerProfile::levelUpgradePistol);
    GameStateGetSet(GameState::Pause);
    // Both tap counts restart with each pause, so the debug tap sequence has to be completed
    // within one pause.
    countClickButtonTtl = 0;
    countClickButtonShadow = 0;
}

void MenuManager::ContinuePlayGame() {
    // Closing the pause panel while the continue offer is open returns to the offer.
    if (GameManager* battle = Battle(); battle && battle->IsContinueOfferOpen()) {
        // The base resume is skipped on this path and the state remains Pause.
        GameStateGetSet(GameState::Pause);
        return;
    }
    MenuManagerGeneral::ContinuePlayGame();
    GameStateGetSet(GameState::Playing);
}

void MenuManager::ISuccess() {
    StartCoroutine(VictoryCo());
}

engine::Routine MenuManager::PreGameOverCo() {
    PauseMusic(true);
    co_await engine::WaitForSeconds{1.5f};
    MySetActive(WindowContinueGO, true);
    co_await engine::WaitForSeconds{1.5f};
    // Read after the second wait, so it records the time scale in force once the continue window
    // has been up for 1.5 seconds, not the one at the moment of defeat.
    currentTimeScale = engine::Time::timeScale();
    pauseBeforOpen = 0;
}

void MenuManager::ShowPreGameOver() {
    StartCoroutine(PreGameOverCo());
}

void MenuManager::PauseCountdownPreGameOver() {
    if (windowContinue) windowContinue->PauseCountdown();
}

void MenuManager::ClosePreGameOver() {
    engine::Log::Debug("MenuManager:: ClosePreGameOver");
    if (windowContinue) windowContinue->CloseWindow();
}

engine::Routine MenuManager::VictoryCo() {
    co_await MenuManagerGeneral::VictoryCo();
    co_await engine::NextFrame{};
    // The win gives back the level's price, capped at the maximum: with 28 energy, a price of 5
    // and a limit of 30, the result is 30, not 33.
    int refunded =
        std::min(GetEnergy() + BattleSettings::LevelEnergyPrice(), BattleSettings::MaxEnergy());
    // The home scene's energy lesson follows this win.
    if (PlayerProfile::LevelPass() == PlayerProfile::levelGetEnergy &&
        !PlayerProfile::isResetTutorialEnergy())
        refunded = 0;
    // SetEnergy takes the new total, not an amount to add, so a value of 0 empties the energy for
    // the lesson.
    SetEnergy(refunded);
}

engine::Routine MenuManager::GameOverCo() {
    co_await engine::NextFrame{};
    if (btnAgain) btnAgain->SetActive(GetEnergy() >= BattleSettings::LevelEnergyPrice());
    co_await MenuManagerGeneral::GameOverCo();
}

int MenuManager::GetEnergy() const {
    return BattleServices::GetEnergyCount();
}

void MenuManager::SetEnergy(int value) {
    engine::Log::Debug("EnergyManager:: ", " AddSomeEnergy energyToAdd=", value);
    BattleServices::SetEnergyCount(value);
}

// A check only, nothing is spent: a restart is allowed below the level where energy starts to
// count, or when the price can be paid.
bool MenuManager::CanRestartForEnergy() {
    return PlayerProfile::LevelPass() < PlrRemoteSettings::energyWhenSpendForLevel ||
           BattleServices::GetEnergyCount() >= BattleSettings::LevelEnergyPrice();
}

// True means the restart may go ahead, either free because the level check exempts it or with the
// price already taken. At a price of 5, 4 energy returns false and stays 4, while 5 returns true
// and leaves 0.
bool MenuManager::CheckAndSpendEnergy() {
    if (!PlayerProfile::CheckCurrentLevelAlready(PlrRemoteSettings::energyWhenSpendForLevel))
        return true;
    const int count = GetEnergy();
    const int price = BattleSettings::LevelEnergyPrice();
    if (count < price) return false;
    SetEnergy(count - price);
    return true;
}

// The battle manager holds the request, so without one nothing counts as pending and the press
// goes through.
bool MenuManager::TransitionPending() const {
    GameManager* battle = Battle();
    if (!battle || !battle->IsTransitionRequested()) return false;
    engine::Log::Debug("MenuManager:: a scene change is already on its way; press ignored");
    return true;
}

void MenuManager::RestarLevel() {
    // Checked before any energy is spent, so a press during a pending scene change costs nothing.
    if (TransitionPending()) return;
    engine::Log::Debug("RestarLevel");
    SoundManager::Click();
    // Too little energy sends the player home instead of restarting.
    if (!CheckAndSpendEnergy()) {
        But_LoadHomeMenuScene();
        return;
    }
    GameStateGetSet(GameState::ReloadLevel);
    BattleServices::ShowNormalAd(GameState::ReloadLevel);
}

void MenuManager::But_LoadHomeMenuScene() {
    if (TransitionPending()) return;
    GameStateGetSet(GameState::GoToMainMenu);
    MenuManagerGeneral::But_LoadHomeMenuScene();
}

void MenuManager::But_OpenConfirmWindow() {
    SoundManager::Click();
    // The confirm window appears only from the level where energy is spent; before that, giving up
    // goes straight home.
    if (PlayerProfile::LevelPass() >= PlrRemoteSettings::energyWhenSpendForLevel)
        MySetActive(UI_ConfirmGiveUpWindow, true);
    else
        But_LoadHomeMenuScene();
}

void MenuManager::But_CloseConfirmWindow() {
    SoundManager::Click();
    MySetActive(UI_ConfirmGiveUpWindow, false);
}

void MenuManager::But_LoadHomeMenuSceneGiveUp() {
    // But_LoadHomeMenuScene makes the same check, but it is needed here too, or a repeated press
    // would send the give-up event again.
    if (TransitionPending()) return;
    const float minutes = Battle() ? Battle()->PlayMinutes() : 0;
    AnalyticsManager::MyCustomEvent(A_C_E::qn5_EndLevelGiveUp,
                                    {{A_C_P::qn_currentTypeGameplay, TYPE_GAMEPLAY::defence},
                                     {A_C_P::qn_timeLevelPlay, minutes}},
                                    {T_A_D::playerProfile, T_A_D::levelInfo});
    But_LoadHomeMenuScene();
}

void MenuManager::LoadNextLevel() {
    if (TransitionPending()) return;
    engine::Log::Debug("LoadNextLevel");
    SoundManager::Click();
    const int passed = PlayerProfile::LevelPass();
    const int rooms = PlayerProfile::RoomsLevelPass();
    // A room comes next while rooms lag behind passed levels and the automatic rooms are not used
    // up: with a limit of 3, 2 levels and 1 room passed lead to a room. At exactly
    // levelUpgradePistol the room is skipped, and the next branch goes home.
    if (rooms < PlrRemoteSettings::NumFirstAutoRoomLevels && rooms < passed &&
        passed != PlayerProfile::levelUpgradePistol) {
        engine::Log::Debug("LoadRoomScene");
        GameStateGetSet(GameState::LoadNextRoomLevel);
        BattleServices::ShowNormalAd(GameState::LoadNextRoomLevel);
    } else if (passed >= PlayerProfile::levelUpgradePistol) {
        But_LoadHomeMenuScene();
    } else {
        GameStateGetSet(GameState::LoadNextLevel);
        BattleServices::ShowNormalAd(GameState::LoadNextLevel);
    }
}

void MenuManager::LoadNextLevelProceed() {
    engine::Log::Debug("LoadNextLevelProceed");
    // The active scene is loaded again, so raising levelPlaying first is what makes it the next
    // level.
    ++PlayerProfile::levelPlaying;
    StartCoroutine(LoadAsynchronously(engine::SceneManager::GetActiveScene().name));
}

void MenuManager::LoadNextRoomLevelProceed() {
    engine::Log::Debug("LoadNextRoomLevelProceed");
    // The count of passed rooms serves as the next room's number: with 2 passed, room 2 is played.
    PlayerProfile::levelRoomPlaying = PlayerProfile::RoomsLevelPass();
    StartCoroutine(LoadAsynchronously(PlayerProfile::NameSceneRoomGame));
}

// Resolves the handle on each call, so a HUD that is gone yields null and a warning, and callers
// skip their update.
UI_UI* MenuManager::Hud() const {
    UI_UI* hud = uiControl.get();
    if (!hud) engine::Log::Warning("MenuManager:: no HUD in the scene");
    return hud;
}

void MenuManager::IPause() {
    if (UI_UI* hud = Hud()) hud->isPaused = true;
}

void MenuManager::IUnPause(float) {
    if (UI_UI* hud = Hud()) hud->isPaused = false;
}

void MenuManager::SpawnObjectsOnProgressBar(const std::vector<int>& enemiesPerWave,
                                            int totalEnemies) {
    if (UI_UI* hud = Hud()) hud->SpawnObjectsOnProgressBar(enemiesPerWave, totalEnemies);
}

void MenuManager::EnemySlider_StartNewWave(float duration, int currentWaveEnemyCount,
                                           int totalLevelEnemy, bool startTimer) {
    if (UI_UI* hud = Hud())
        hud->EnemySlider_StartNewWave(duration, currentWaveEnemyCount, totalLevelEnemy, startTimer);
}

// A total of 0 or less gives 0, which avoids dividing by zero. 30 kills of 40 give 0.75, and 45 of
// 40 stop at 1.
float MenuManager::KillProgress(int currentKill, int totalLevelEnemy) {
    if (totalLevelEnemy <= 0) return 0;
    return std::clamp(static_cast<float>(currentKill) / static_cast<float>(totalLevelEnemy), 0.0f,
                      1.0f);
}

void MenuManager::EnemySlider_UpdateKillBasedProgress(int currentKill) {
    // The total is the HUD's own count, so progress reads 0 for as long as that count is 0.
    if (UI_UI* hud = Hud())
        hud->enemySlider_killBasedProgress =
            KillProgress(currentKill, hud->enemySlider_totalLevelEnemyCount);
}

void MenuManager::UpdateHealthbar(float currentHealth, float maxHealth) {
    if (UI_UI* hud = Hud()) hud->UpdateHealthbar(currentHealth, maxHealth);
}

void MenuManager::ButtonPauseTtlOnclick() {
    ++countClickButtonTtl;
    // A title tap clears the shadow taps, which forces the order: title taps first, then shadow
    // taps.
    countClickButtonShadow = 0;
}

void MenuManager::ButtonPauseShadowOnclick() {
    // The counts are compared before this tap is added, so the toggle comes on the shadow tap
    // after kDebugShadowTaps. The match is exact: one title tap too many blocks it until the
    // counts are reset.
    if (countClickButtonTtl == kDebugTitleTaps && countClickButtonShadow == kDebugShadowTaps &&
        PlrRemoteSettings::allowDebugPanel) {
        PlayerProfile::debugButtonsFinishLevel(!PlayerProfile::debugButtonsFinishLevel());
        if (ButtonsFinishLevel)
            ButtonsFinishLevel->SetActive(PlayerProfile::debugButtonsFinishLevel());
        countClickButtonTtl = 0;
        countClickButtonShadow = 0;
        return;
    }
    ++countClickButtonShadow;
}

}  // namespace lastwall
