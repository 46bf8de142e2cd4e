/*
 * Takes the presses and game results of the room scene and turns them into states, advertisements
 * and scene loads. A way out first asks Leaving, then writes its target state into
 * RoomGameManager, then starts the advertisement or the home transition; the Proceed methods do
 * the later step, setting the level number and loading the scene. The state is thus both the order
 * to carry out and the lock against a second press, so it must be written after the check and
 * before anything slow begins. Energy, coins and level numbers live in the profile and the stored
 * preferences, not in this object.
 */
#include "rooms/ui/room_menu_manager.h"

#include "battle/state/battle_services.h"
#include "battle/state/battle_settings.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/counter.h"
#include "core/feedback/floating_text_manager.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/text/number_text.h"
#include "rooms/ui/room_game_manager.h"
#include "rooms/ui/room_level_event.h"
#include "services/energy/energy_manager.h"

namespace lastwall {

namespace {
constexpr const char* kPrefix = "RoomMenuManager:: ";

void SetRoomState(GameState state) {
    if (RoomGameManager* manager = RoomGameManager::Instance.get())
        manager->State = state;
    else
        engine::Log::Warning(kPrefix, "no room game manager to take the state ",
                             platform::EnumName(state));
}

// Added as long long so that three large values cannot wrap before the result is limited to int:
// 2147483647 + 10 + 0 gives 2147483647.
int SaturatingSum(long long a, long long b, long long c) {
    return platform::SaturatingToInt(static_cast<double>(a + b + c));
}
}  // namespace

void RoomMenuManager::Awake() {
    Instance = this;
    FloatingTextManager::roomMenu = this;
    MenuManagerGeneral::Awake();
    if (!btnGiveUpPause) return;
    // Clearing comes before the AddListener below; the other way round it would remove the new
    // handler too.
    btnGiveUpPause->onClick.RemoveAllListeners();
    // The first room levels are played to their end.
    const bool allowed = PlayerProfile::gameData && PlayerProfile::RoomsLevelPass() >=
                                                        PlrRemoteSettings::NumFirstAutoRoomLevels;
    // With NumFirstAutoRoomLevels at 2, one passed room level leaves the button off and two turn
    // it on. Without game data it stays off.
    btnGiveUpPause->interactable = allowed;
    if (allowed) btnGiveUpPause->onClick.AddListener([this] { But_LoadHomeMenuSceneGiveUp(); });
}

void RoomMenuManager::OnEnable() {
    // In place of the dialogue events of the battle menu: the room manager's listener list.
    if (RoomGameManager* manager = RoomGameManager::Instance.get())
        manager->AddListenerGM(this);
    else
        engine::Log::Warning(kPrefix, "no room game manager to listen to");
}

// The label is rebuilt each frame from three profile values, so code that changes them need not
// notify the menu. It waits for game data before reading them.
void RoomMenuManager::Update() {
    if (!coinTxt || !PlayerProfile::gameData) return;
    coinTxt->SetText(
        Counter::NumFormatStr(SaturatingSum(PlayerProfile::SavedCoins(), PlayerProfile::levelReward,
                                            PlayerProfile::levelRewardFromBonus)));
}

engine::Routine RoomMenuManager::FirstFrameRoutine() {
    // Started as a coroutine of its own and not awaited, so the HUD below appears one frame later
    // even if the base routine is still running.
    StartCoroutine(MenuManagerGeneral::FirstFrameRoutine());
    co_await engine::NextFrame{};
    if (showUIAfterStart) ShowUI("");
}

void RoomMenuManager::ShowUIAfterStart() {
    engine::Log::Debug(kPrefix, "ShowUIAfterStart");
    showUIAfterStart = true;
}

void RoomMenuManager::PauseTimeScaleProceed() {
    SetRoomState(GameState::Pause);
    countClickButtonTtl = 0;
    countClickButtonShadow = 0;
}

void RoomMenuManager::ContinuePlayGame() {
    MenuManagerGeneral::ContinuePlayGame();
    // Written after the base call, so Playing is the state that stands when this returns.
    SetRoomState(GameState::Playing);
}

engine::Routine RoomMenuManager::VictoryCo() {
    co_await MenuManagerGeneral::VictoryCo();
    co_await engine::NextFrame{};
}

// The extra frame comes before the base routine here but after it in VictoryCo, so code awaiting
// VictoryCo resumes a frame after the base part ends.
engine::Routine RoomMenuManager::GameOverCo() {
    co_await engine::NextFrame{};
    co_await MenuManagerGeneral::GameOverCo();
}

void RoomMenuManager::ISuccess() {
    StartCoroutine(VictoryCo());
}

void RoomMenuManager::IGameOver() {
    SetGameOver();
}

// A way out whose state is not listed in this switch could be pressed twice. With no manager there
// is no state to hold the lock, and the answer is false.
bool RoomMenuManager::Leaving() const {
    const RoomGameManager* manager = RoomGameManager::Instance.get();
    if (!manager) return false;
    switch (manager->State) {
        case GameState::GoToMainMenu:
        case GameState::ReloadRoomLevel:
        case GameState::LoadNextLevel:
        case GameState::LoadNextRoomLevel:
            engine::Log::Debug(kPrefix, "a scene change is already on its way; press ignored");
            return true;
        default:
            return false;
    }
}

void RoomMenuManager::SendRoomEvent(const char* event) const {
    SendRoomLevelEvent(event, {{A_C_P::qn_timeLevelPlay, RoomLevelMinutes()}},
                       {T_A_D::playerProfile, T_A_D::deviceProfile, T_A_D::levelRoomInfo});
}

void RoomMenuManager::But_LoadHomeMenuScene() {
    if (Leaving()) return;
    SetRoomState(GameState::GoToMainMenu);
    MenuManagerGeneral::But_LoadHomeMenuScene();
}

void RoomMenuManager::But_LoadHomeMenuSceneGiveUp() {
    if (Leaving()) return;
    // The event goes out first and the state is left to the call below: setting GoToMainMenu here
    // would make that call see a leave under way and return.
    SendRoomEvent("qn5_EndLevelGiveUp");
    But_LoadHomeMenuScene();
}

void RoomMenuManager::RestarLevel() {
    if (Leaving()) return;
    engine::Log::Debug(kPrefix, "RestarLevel");
    SoundManager::Click();
    // Sent before the energy check, so a press that ends in the home menu for lack of energy is
    // also reported as a restart.
    SendRoomEvent("qn5_RestartLevel");
    // This call pays on success. On failure no state has been written yet, which lets
    // But_LoadHomeMenuScene pass its own Leaving check.
    if (!CheckAndSpendEnergy(true)) {
        But_LoadHomeMenuScene();
        return;
    }
    // The state is set before the advertisement starts, so presses made while it shows are ignored
    // and the energy is not paid twice.
    SetRoomState(GameState::ReloadRoomLevel);
    BattleServices::ShowNormalAd(GameState::ReloadRoomLevel);
}

void RoomMenuManager::LoadNextRoomLevel() {
    if (Leaving()) return;
    SoundManager::Click();
    // With levelUpgradePistol at 3, a player who has passed 2 defence levels goes on to the next,
    // and one who has passed 3 goes home.
    if (PlayerProfile::LevelPass() >= PlayerProfile::levelUpgradePistol) {
        But_LoadHomeMenuScene();
        return;
    }
    SetRoomState(GameState::LoadNextLevel);
    BattleServices::ShowNormalAd(GameState::LoadNextLevel);
}

void RoomMenuManager::LoadNextLevelDefenceProceed() {
    // The level after the last one won: the level being played may still be that of an earlier
    // run (0 after a fresh start), which would replay a level already won.
    PlayerProfile::levelPlaying = PlayerProfile::LevelPass() + 1;
    engine::Log::Debug(kPrefix,
                       "LoadNextLevelDefenceProceed levelPlaying=", PlayerProfile::levelPlaying);
    StartCoroutine(LoadAsynchronously(PlayerProfile::NameSceneDefenceGame));
}

void RoomMenuManager::LoadNextLevelProceed() {
    // Raised before the load, since the same scene is loaded again and this number is what tells
    // the new level from the old.
    ++PlayerProfile::levelRoomPlaying;
    engine::Log::Debug(kPrefix,
                       "LoadNextLevelProceed levelRoomPlaying=", PlayerProfile::levelRoomPlaying);
    StartCoroutine(LoadAsynchronously(engine::SceneManager::GetActiveScene().name));
}

// With LevelPass at 4 a restart is free whatever the energy. At 5, if the level check also asks
// for payment, 7 energy against a price of 5 succeeds and leaves 2 when spendEnergy is set; 4
// energy fails and nothing is written. Energy equal to the price is enough.
bool RoomMenuManager::CheckAndSpendEnergy(bool spendEnergy) {
    if (!PlayerProfile::CheckCurrentLevelAlready(PlrRemoteSettings::energyWhenSpendForLevel) ||
        PlayerProfile::LevelPass() <= 4)
        return true;
    const int energy = GetEnergy();
    const int price = BattleSettings::LevelEnergyPrice();
    if (energy < price) return false;
    if (spendEnergy) SetEnergy(energy - price);
    return true;
}

int RoomMenuManager::GetEnergy() const {
    const std::string& key = PlayerProfile::EnergyCountKey;
    // Any stored whole number reads back the same under both fallbacks.
    const int stored = engine::Prefs::GetInt(key, -1);
    // A missing or unreadable value answers with the fallback, so the two reads give -1 and 0 and
    // differ. A stored -1 answers -1 both times and is returned as it is.
    if (!engine::Prefs::HasKey(key) || stored != engine::Prefs::GetInt(key, 0)) {
        engine::Log::Warning(kPrefix, "no whole number stored under ", key, "; reading 0");
        return 0;
    }
    return stored;
}

void RoomMenuManager::SetEnergy(int value) {
    engine::Log::Debug(kPrefix, "SetEnergy ", value);
    EnergyManager::SetEnergyCount(value);
}

// The kill count is the step index. With three overlays and setView true, 2 kills show steps[2]
// and hide steps[1]; 3 kills show nothing new and hide steps[2]. Room levels other than 0 and 1
// have no lessons and return at once.
void RoomMenuManager::ShowNextTutorial(bool setView) {
    const int level = PlayerProfile::levelRoomPlaying;
    if (level != 0 && level != 1) return;
    const std::vector<engine::GameObject*>& steps = level == 0 ? ListTutor00 : ListTutor01;
    const int step = PlayerProfile::levelKilledZombie;
    const int count = static_cast<int>(steps.size());
    engine::Log::Debug(kPrefix, "ShowNextTutorial step=", step, " show=", setView);
    if (step >= 0 && step < count) MySetActive(steps[step], setView);
    // Hidden whatever setView says, and with a bounds check of its own, so that the last overlay
    // still goes once the count has passed the end of the list.
    if (step > 0 && step - 1 < count) MySetActive(steps[step - 1], false);
}

}  // namespace lastwall
