/*
 * Drives the shared in-level menu: Awake binds the buttons and hides the panels, and Start runs
 * the opening routine once a profile is loaded. The pause toggle keeps no flag of its own but
 * reads the global time scale. Restart, home and next level work in two stages: the press methods
 * only hand a GameState to BattleServices::ShowNormalAd, and the Proceed methods do the loading.
 * Those Proceed methods share LoadAsynchronously, which swaps the panels and then awaits
 * LoadWithProgress. Virtual methods are called through lambdas and coroutines, so a derived menu's
 * overrides take part without rebinding.
 */
#include "battle/ui/menu_manager_general.h"

#include <algorithm>
#include <cmath>

#include "battle/state/battle_services.h"
#include "battle/state/game_manager.h"
#include "battle/state/room_state_holder.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/mm_fade.h"
#include "core/profile/player_profile.h"
#include "core/shell/quit_after_level.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/text/number_text.h"
#include "services/dialogue/dialogue_manager.h"

namespace lastwall {

namespace {
// Earlier listeners are dropped first, so binding a button again replaces its action instead of
// running both. An unset button is skipped.
void Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void PauseMusic(bool pause) {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PauseMusic(pause);
}

// Takes a pointer to member so the clip is read from the sound manager only after that manager is
// known to exist; without one nothing plays.
void PlayClip(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::Instance.get()) SoundManager::PlaySfx(sound->*clip);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

void MenuManagerGeneral::Awake() {
    // The open button and both close buttons share one action, since Pause decides by the time
    // scale which way to switch.
    for (engine::Button* button : {btnPause, btnPauseClose, btnPauseClosePlay})
        Bind(button, [this] { Pause(); });
    Bind(btnSound, [this] { TurnSound(); });
    Bind(btnMusic, [this] { TurnMusic(); });
    Bind(btnGiveUpPause, [this] { But_LoadHomeMenuSceneGiveUp(); });
    Bind(btnRestarLevel, [this] { RestarLevel(); });
    for (engine::GameObject* panel : {StartUI, VictotyUI, FailUI, PauseUI, LoadingUI})
        MySetActive(panel, false);
}

// Both subscriptions carry `this` as their owner, which is the key OnDisable uses to remove them;
// a lambda left behind would call into a dead menu.
void MenuManagerGeneral::OnEnable() {
    DialogueManager::OnStartDialogue.Add(
        [this](DIALOGUE_SEAKER_TYPE kind) { OnStartDialogue(kind); }, this);
    DialogueManager::OnEndDialogue.Add([this](TODO_AFTER_DIALOGUE code) { OnEndDialogue(code); },
                                       this);
}

void MenuManagerGeneral::OnDisable() {
    // The time scale is global and outlives this menu: one disabled while paused would otherwise
    // leave the game standing at 0.
    engine::Time::SetTimeScale(1);
    DialogueManager::OnStartDialogue.RemoveOwner(this);
    DialogueManager::OnEndDialogue.RemoveOwner(this);
}

void MenuManagerGeneral::Start() {
    // The menu reads and writes the loaded profile from its first frame on.
    if (!PlayerProfile::gameData) {
        engine::Log::Error("MenuManagerGeneral:: no player profile loaded; the menu stays idle");
        return;
    }
    StartCoroutine(FirstFrameRoutine());
}

void MenuManagerGeneral::UpdateSwitchIcons() {
    if (soundImage) soundImage->sprite = PlayerProfile::isSound() ? soundImageOn : soundImageOff;
    if (musicImage) musicImage->sprite = PlayerProfile::isMusic() ? musicImageOn : musicImageOff;
}

engine::Routine MenuManagerGeneral::FirstFrameRoutine() {
    MySetActive(UI, false);
    if (versionText) versionText->SetText("v" + engine::Application::version());
    UpdateSwitchIcons();
    // Only a switch that is off changes a volume here; one that is on leaves the current volume as
    // it is.
    if (!PlayerProfile::isSound()) SoundManager::SoundVolume(0);
    if (!PlayerProfile::isMusic()) SoundManager::MusicVolume(0);
    MySetActive(StartUI, true);
    co_await engine::WaitForSeconds{1};
    MySetActive(StartUI, false);
}

void MenuManagerGeneral::MySetActive(engine::GameObject* object, bool value) {
    engine::Log::Debug("MySetActive::", object ? object->name() : "none", " set=", value);
    if (object)
        object->SetActive(value);
    else
        engine::Log::Error("MySetActive:: No instanceObject: none");
}

// The word "pause" marks a return from the pause panel, where the level title must not play again.
// Any other text starts the title's fade of two seconds.
void MenuManagerGeneral::ShowUI(const std::string& openAfterWin) {
    if (openAfterWin != "pause") StartCoroutine(HideTitleLevelInfo(2));
    MySetActive(UI, true);
}

// Holds the title at full alpha for a fixed 2 seconds, then fades it for `timer` seconds and
// deactivates it; with a timer of 2 it is gone after about 4 seconds. Without a canvas group on
// the title nothing happens, and the title is not hidden either.
engine::Routine MenuManagerGeneral::HideTitleLevelInfo(float timer) {
    engine::CanvasGroup* group =
        TitleLevelInfo ? TitleLevelInfo->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) co_return;
    group->alpha = 1;
    co_await engine::WaitForSeconds{2};
    // Runs beside this routine, so the wait that follows has to last as long as the fade.
    StartCoroutine(MMFade::FadeCanvasGroup(group, timer, 0));
    co_await engine::WaitForSeconds{timer};
    MySetActive(TitleLevelInfo, false);
}

// Toggles on the time scale itself: any scale other than 0 pauses, and 0 resumes, whoever set it.
void MenuManagerGeneral::Pause() {
    PlayClip(&SoundManager::soundPause);
    engine::Log::Debug("MenuManagerGeneral:: Pause timeScale=", engine::Time::timeScale());
    if (engine::Time::timeScale() != 0) {
        // Saved before the scale goes to 0, so that resuming restores the running speed: a game at
        // scale 2 stores 2 here and returns to 2, not to 1.
        currentTimeScale = engine::Time::timeScale();
        // The derived menu's hook runs while time is still moving; it has to come before the scale
        // is set to 0.
        PauseTimeScaleProceed();
        engine::Time::SetTimeScale(0);
        MySetActive(UI, false);
        MySetActive(PauseUI, true);
        PauseMusic(true);
    } else {
        engine::Time::SetTimeScale(currentTimeScale);
        ShowUI("pause");
        MySetActive(PauseUI, false);
        ContinuePlayGame();
    }
}

void MenuManagerGeneral::ContinuePlayGame() {
    PauseMusic(false);
}

void MenuManagerGeneral::OnStartDialogue(DIALOGUE_SEAKER_TYPE) {
    MySetActive(UI, false);
}

engine::Routine MenuManagerGeneral::VictoryCo() {
    MySetActive(UI, false);
    MySetActive(CharacterHolder, false);
    // Leaves one frame between hiding the play UI and opening the victory panel.
    co_await engine::NextFrame{};
    MySetActive(VictotyUI, true);
    PlayClip(&SoundManager::soundVictoryPanel);
}

void MenuManagerGeneral::SetGameOver() {
    StartCoroutine(GameOverCo());
}

// Music stops at once, while the fail panel waits `pauseBeforOpen` seconds. The time scale found
// 1.5 seconds after the panel opened becomes the one a later resume restores.
engine::Routine MenuManagerGeneral::GameOverCo() {
    MySetActive(UI, false);
    PauseMusic(true);
    co_await engine::WaitForSeconds{pauseBeforOpen};
    MySetActive(FailUI, true);
    PlayClip(&SoundManager::soundFail);
    co_await engine::WaitForSeconds{1.5f};
    currentTimeScale = engine::Time::timeScale();
}

void MenuManagerGeneral::TurnSound() {
    PlayerProfile::isSound(!PlayerProfile::isSound());
    UpdateSwitchIcons();
    // Set before the click, so the click plays at the new volume: heard when sound is switched on,
    // silent when it is switched off.
    SoundManager::SoundVolume(PlayerProfile::isSound() ? 1 : 0);
    SoundManager::Click();
}

void MenuManagerGeneral::TurnMusic() {
    SoundManager::Click();
    PlayerProfile::isMusic(!PlayerProfile::isMusic());
    UpdateSwitchIcons();
    SoundManager* sound = SoundManager::Instance.get();
    // The music level depends on the scene: the room's volume when a room state holder lives, else
    // the battle's, and 0.5 when there is no sound manager to ask.
    const float volume = !sound                      ? 0.5f
                         : RoomStateHolder::Instance ? sound->musicsRoomVolume
                                                     : sound->musicsGameVolume;
    SoundManager::MusicVolume(PlayerProfile::isMusic() ? volume : 0);
    // Music that is switched off is paused as well as set to volume 0; switching it on undoes
    // both.
    PauseMusic(!PlayerProfile::isMusic());
}

void MenuManagerGeneral::RestarLevel() {
    engine::Log::Debug("RestarLevel::Base");
    SoundManager::Click();
    BattleServices::ShowNormalAd(GameState::ReloadLevel);
}

void MenuManagerGeneral::But_LoadHomeMenuScene() {
    engine::Log::Debug("But_LoadHomeMenuScene::Base");
    SoundManager::Click();
    BattleServices::ShowNormalAd(GameState::GoToMainMenu);
}

void MenuManagerGeneral::LoadNextLevel() {
    engine::Log::Debug("LoadNextLevel::Base");
    SoundManager::Click();
    // Once the passed levels reach `levelUpgradePistol`, the next-level button leads to the main
    // menu. The call is virtual, so a derived menu's own way home is taken, and the state below
    // stays untouched.
    if (PlayerProfile::LevelPass() >= PlayerProfile::levelUpgradePistol) {
        But_LoadHomeMenuScene();
        return;
    }
    GameStateGetSet(GameState::LoadNextLevel);
    BattleServices::ShowNormalAd(GameState::LoadNextLevel);
}

// The next level is the active scene loaded anew, so the level number must be raised before the
// load starts; it is the only difference from a restart.
void MenuManagerGeneral::LoadNextLevelProceed() {
    engine::Log::Debug("LoadNextLevelProceed::Base");
    ++PlayerProfile::levelPlaying;
    StartCoroutine(LoadAsynchronously(engine::SceneManager::GetActiveScene().name));
}

void MenuManagerGeneral::RestarLevelProceed() {
    StartCoroutine(LoadAsynchronously(engine::SceneManager::GetActiveScene().name));
}

void MenuManagerGeneral::LoadHomeMenuSceneProceed() {
    StartCoroutine(LoadAsynchronously("Menu"));
}

GameState MenuManagerGeneral::GameStateGetSet() {
    if (GameManager* manager = GameManager::Instance.get()) return manager->State();
    if (RoomStateHolder* room = RoomStateHolder::Instance.get()) return room->GetState();
    return GameState::None;
}

// A living battle manager takes the state even if a room manager exists too; with neither, the
// state is dropped silently.
void MenuManagerGeneral::GameStateGetSet(GameState state) {
    if (GameManager* manager = GameManager::Instance.get())
        manager->State(state);
    else if (RoomStateHolder* room = RoomStateHolder::Instance.get())
        room->SetState(state);
}

float MenuManagerGeneral::LoadingBarStep(float shown, float loadProgress, float frameSeconds) {
    const float target = engine::Clamp01(loadProgress / 0.9f);
    shown = MoveTowards(shown, target, 0.5f * frameSeconds);
    if (target >= 0.9f) shown = MoveTowards(shown, 1, 0.5f * frameSeconds);
    return shown;
}

// The scene name is taken by value because the routine suspends and outlives the caller's
// argument.
engine::Routine MenuManagerGeneral::LoadAsynchronously(std::string sceneName) {
    MySetActive(UI, false);
    MySetActive(VictotyUI, false);
    MySetActive(FailUI, false);
    // Chosen before the loading panel is activated. Any scene but the room gets the main menu
    // type, a reloaded battle included.
    PlayerProfile::setLoadingUiType = sceneName == PlayerProfile::NameSceneRoomGame
                                          ? LOADING_UI_TYPE::room
                                          : LOADING_UI_TYPE::mainMenu;
    MySetActive(LoadingUI, true);
    if (slider) slider->SetValue(0);
    if (progressText) progressText->SetText("0%");
    engine::Log::Debug("MenuManagerGeneral:: LoadAsynchronously ", sceneName);
    QuitAfterLevel::LevelOver("a button has left the level for " + sceneName);
    co_await LoadWithProgress(sceneName, slider, progressText);
}

engine::Routine MenuManagerGeneral::LoadWithProgress(std::string sceneName, engine::Slider* bar,
                                                     engine::Text* percent) {
    auto load = engine::SceneManager::LoadSceneAsync(sceneName);
    // Recorded as soon as the load is requested, so during the loading the profile already names
    // the scene to come.
    PlayerProfile::currentSceneString = sceneName;
    float shown = 0;
    // The load's end stops the loop, not a full bar, so a quick load can finish while the bar
    // still shows less than 100%.
    while (!load->isDone) {
        // Real time: a change made from the pause panel runs at time scale 0.
        shown = LoadingBarStep(shown, load->progress, engine::Time::unscaledDeltaTime());
        if (bar) bar->SetValue(shown);
        // Rounded to a whole percent: a shown value of 0.456 reads "46%".
        if (percent)
            percent->SetText(std::to_string(platform::SaturatingToInt(std::round(shown * 100))) +
                             "%");
        co_await engine::NextFrame{};
    }
}

}  // namespace lastwall
