/*
 * Takes a room level from its start to a single end. Start resets the counters and starts the
 * music, and MinusCurrentNumRoomItems counts the objects down. Victory and GameOver set State and
 * tell the listeners, while State and victoryStarted together decide which of them takes effect.
 * When State later names a scene change, the interstitial's go-ahead passes it to the room menu.
 */
#include "rooms/ui/room_game_manager.h"

#include <algorithm>

#include "battle/state/i_listener.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "rooms/ui/room_level_event.h"
#include "rooms/ui/room_menu_manager.h"
#include "services/ads/ads_manager.h"

namespace lastwall {

namespace {
constexpr const char* kPrefix = "Room::RoomGameManager:: ";

void PauseMusic(bool paused) {
    if (SoundManager::Instance)
        SoundManager::Instance->PauseMusic(paused);
    else
        engine::Log::Warning(kPrefix, "no sound manager in this scene");
}
}  // namespace

// The first manager registers itself both here and as the general state holder; a second one
// destroys its own object.
void RoomGameManager::Awake() {
    if (!Instance) {
        Instance = this;
        RoomStateHolder::Instance = this;
    } else if (Instance.get() != this) {
        engine::Destroy(gameObject());
    }
    listeners.clear();
}

void RoomGameManager::OnEnable() {
    // The callback captures this, so it is registered with an owner and OnDisable can remove it by
    // that owner.
    AdsManager::OnInterstitialAdSuccess.Add(
        [this](GameState state) { OnInterstitialAdSuccessProceed(state); }, this);
}

void RoomGameManager::OnDisable() {
    AdsManager::OnInterstitialAdSuccess.RemoveOwner(this);
}

void RoomGameManager::Start() {
    StartGame();
    if (SoundManager::Instance) {
        SoundManager::Instance->PlayMusicRoom();
        SoundManager::Instance->PauseMusic(!PlayerProfile::isMusic());
    }
    startTime = engine::Time::time();
    // While no room level has been passed, a success event with play time 0 and userLevel_play 0
    // is sent at the start.
    if (PlayerProfile::RoomsLevelPass() == 0) {
        SendRoomLevelEvent(
            "qn4_EndLevelSuccess",
            {{A_C_P::qn_timeLevelPlay, 0},
             {A_C_P::userLevel_play, 0},
             {A_C_P::userLevel_tryCount, PlayerProfile::CurrentLevelTryCount()},
             {A_C_P::userLevel_countBuyContinue, PlayerProfile::CurrentLevelBuyContinue()}},
            {T_A_D::playerProfile, T_A_D::levelRoomInfo, T_A_D::deviceProfile});
    }
}

void RoomGameManager::AddListenerGM(IListener* listener) {
    if (!listener) return;
    auto same = [&](const Listener& l) { return l.listener == listener; };
    if (std::any_of(listeners.begin(), listeners.end(), same)) return;
    // A scene object hands over its life token, so Tell can skip it once it is gone. Any other
    // listener has no token, counts as alive and must be removed before it is destroyed.
    auto* object = dynamic_cast<engine::Object*>(listener);
    listeners.push_back({listener, object ? object->LifeToken() : nullptr});
}

void RoomGameManager::RemoveListenerGM(IListener* listener) {
    std::erase_if(listeners, [&](const Listener& l) { return l.listener == listener; });
}

template <class Call>
void RoomGameManager::Tell(Call call) {
    // Listeners may add or remove themselves while being told, so the loop runs over a copy. One
    // added during the round is not told until the next.
    const std::vector<Listener> current = listeners;
    for (const Listener& l : current)
        if (!l.alive || *l.alive) call(*l.listener);
}

void RoomGameManager::StartGame() {
    currentNumRoomItems = 0;
    PlayerProfile::levelReward = 0;
    PlayerProfile::levelRewardFromBonus = 0;
    PlayerProfile::CountLevelCoinsVar = 0;
    PlayerProfile::levelKilledZombie = 0;
    SendRoomLevelEvent("qn4_0_StartLevel", {},
                       {T_A_D::playerProfile, T_A_D::deviceProfile, T_A_D::levelRoomInfo});
}

// From 2, the first call leaves 1 and returns true, the second leaves 0 and returns false. A
// further call at 0 goes to the defeat path. Reaching 0 does not start the victory by itself.
bool RoomGameManager::MinusCurrentNumRoomItems() {
    if (currentNumRoomItems <= 0) {
        engine::Log::Debug(
            "RoomGameManager::MinusCurrentNumRoomItems::SomeError currentNumRoomItems = ",
            currentNumRoomItems, " <= 0");
        ShowGameOverWin();
        return false;
    }
    --currentNumRoomItems;
    engine::Log::Debug(kPrefix,
                       "MinusCurrentNumRoomItems currentNumRoomItems = ", currentNumRoomItems);
    if (currentNumRoomItems != 0) return true;
    engine::Log::Debug(
        "RoomGameManager::MinusCurrentNumRoomItems::currentNumRoomItems::ShowVictoryWin");
    return false;
}

void RoomGameManager::ShowVictoryWinProceed() {
    engine::Log::Debug(kPrefix, "ShowVictoryWinProceed");
    if (Ended() || victoryStarted) {
        engine::Log::Debug(kPrefix, "ShowVictoryWinProceed ignored: the level has ended");
        return;
    }
    // Set before the wait, so a second call starts no second coroutine and a defeat during the
    // wait is refused.
    victoryStarted = true;
    StartCoroutine(ShowVictoryWin());
}

engine::Routine RoomGameManager::ShowVictoryWin() {
    engine::Log::Debug(kPrefix, "ShowVictoryWin wait ", waitVictoryTime);
    co_await engine::WaitForSeconds{waitVictoryTime};
    engine::Log::Debug(kPrefix, "ShowVictoryWin Victory");
    Victory();
}

void RoomGameManager::Victory() {
    engine::Log::Debug(kPrefix, "Victory");
    if (Ended()) return;
    engine::Time::SetTimeScale(1);
    PauseMusic(true);
    // State changes before the listeners are told, so one that asks for it already sees the
    // success.
    State = GameState::Success;
    PlayerProfile::isGetVictory = true;
    Tell([](IListener& l) { l.ISuccess(); });
    engine::Log::Debug(kPrefix,
                       "Victory: the passed room level is saved by the victory panel, not here");
}

void RoomGameManager::ShowGameOverWin() {
    engine::Log::Debug("RoomGameManager::GameOver");
    GameOver();
}

void RoomGameManager::GameOver() {
    engine::Time::SetTimeScale(1);
    PauseMusic(true);
    // A victory already on its way keeps the level won.
    if (Ended() || victoryStarted) return;
    State = GameState::GameOver;
    Tell([](IListener& l) { l.IGameOver(); });
    engine::Log::Debug(kPrefix, "GameOver");
    SendRoomLevelEvent("qn5_EndLevelFailure", {{A_C_P::qn_timeLevelPlay, RoomLevelMinutes()}},
                       {T_A_D::playerProfile, T_A_D::deviceProfile, T_A_D::levelRoomInfo});
    // A defeat saves the result here, whereas a victory leaves saving to its panel.
    PlayerProfile::SaveResult();
}

void RoomGameManager::OnInterstitialAdSuccessProceed(GameState state) {
    engine::Log::Debug("GameManager:: InterstitialADSuccess State=", platform::EnumName(state));
    // A go-ahead for GoToMainMenu while State is LoadNextRoomLevel is ignored, and so is
    // everything after the first one carried out.
    if (interstitialHandled || state != State) {
        engine::Log::Debug(
            kPrefix, "InterstitialADSuccess ignored: pending State=", platform::EnumName(State));
        return;
    }
    RoomMenuManager* menu = RoomMenuManager::Instance.get();
    switch (state) {
        case GameState::LoadNextLevel:
        case GameState::GoToMainMenu:
        case GameState::LoadNextRoomLevel:
        case GameState::ReloadRoomLevel:
            // Marked as handled before the menu is checked, so a go-ahead without a menu is used
            // up too. States outside these four leave the flag alone.
            interstitialHandled = true;
            if (!menu) {
                engine::Log::Warning(kPrefix, "no room menu to change the scene");
                return;
            }
            if (state == GameState::LoadNextLevel) menu->LoadNextLevelDefenceProceed();
            if (state == GameState::GoToMainMenu) menu->LoadHomeMenuSceneProceed();
            if (state == GameState::LoadNextRoomLevel) menu->LoadNextLevelProceed();
            if (state == GameState::ReloadRoomLevel) menu->RestarLevelProceed();
            return;
        default:
            return;
    }
}

}  // namespace lastwall
