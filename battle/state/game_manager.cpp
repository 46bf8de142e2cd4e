/*
 * Runs one defence battle from level start to scene change and tells the registered listeners
 * about each turn. StartGame resets the level's counters and, after a delay, sends IPlay; a fallen
 * wall goes through PreGameOver, which either opens the continue offer or ends in GameOver, and
 * AddHealth resumes play from the offer. LastEnemyKilled bars defeat until Victory arrives. The
 * flags won_, lost_ and cleared_ decide which outcome stands, while state_ also carries the
 * requested scene change that InterstitialADSuccess hands to the menu.
 */
#include "battle/state/game_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/the_fortrest.h"
#include "battle/state/battle_services.h"
#include "battle/state/battle_settings.h"
#include "battle/ui/menu_manager.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/gameplay_values.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "services/ads/ads_manager.h"
#include "services/tutorial/tutorial_manager.h"

namespace lastwall {

namespace {
void PauseMusic(bool pause) {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PauseMusic(pause);
}

void PlayPauseSound() {
    if (SoundManager* sound = SoundManager::Instance.get())
        SoundManager::PlaySfx(sound->soundPause);
}

// May return null after logging the warning, so callers must test the result.
MenuManager* Menu() {
    MenuManager* menu = MenuManager::Instance.get();
    if (!menu) engine::Log::Warning(GameManager::debugClassName, "no battle menu in the scene");
    return menu;
}
}  // namespace

void GameManager::Awake() {
    Instance = this;
    TutorialManager::battle = this;
    state_ = GameState::Menu;
    listeners.clear();
}

void GameManager::OnEnable() {
    // The handler captures this, so it is registered under this owner and OnDisable can remove it;
    // otherwise the event could call a manager that is gone.
    AdsManager::OnInterstitialAdSuccess.Add(
        [this](GameState state) { OnInterstitialAdSuccessProceed(state); }, this);
}

void GameManager::OnDisable() {
    AdsManager::OnInterstitialAdSuccess.RemoveOwner(this);
}

void GameManager::Start() {
    StartCoroutine(FirstFrame());
}

engine::Routine GameManager::FirstFrame() {
    co_await engine::EndOfFrame{};
    // PlayMinutes counts from this moment, the end of the first frame, not from StartGame.
    startTime = engine::Time::time();
    PauseMusic(!PlayerProfile::isMusic());
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayMusicGame();
}

void GameManager::Update() {
    HandleDeveloperKeys();
}

void GameManager::HandleDeveloperKeys() {
    using engine::Input;
    using engine::KeyCode;
    const int scene = engine::SceneManager::GetActiveScene().buildIndex;
    if (Input::GetKeyDown(KeyCode::R)) engine::SceneManager::LoadScene(scene);
    const bool control = Input::GetKey(KeyCode::LeftControl);
    if (control && Input::GetKeyDown(KeyCode::R)) {
        engine::Prefs::DeleteAll();
        engine::SceneManager::LoadScene(scene);
    }
    if (control && Input::GetKeyDown(KeyCode::U)) {
        // Read before the wipe and written back after it, so the ad removal survives while the
        // other stored preferences are cleared.
        const bool removeAds = PlayerProfile::RemoveAds();
        engine::Prefs::DeleteAll();
        PlayerProfile::RemoveAds(removeAds);
        PlayerProfile::LevelPass(9999);
        engine::SceneManager::LoadScene(0);
    }
}

void GameManager::StartGame() {
    // A current level beyond the last passed one means another try at it. With LevelPass 4 and
    // current level 4, the first start moves to level 5 with try count 1; the next start finds 5 >
    // 4 and makes it 2.
    if (PlayerProfile::CurrentLevelPlay() > PlayerProfile::LevelPass()) {
        PlayerProfile::CurrentLevelTryCount(PlayerProfile::CurrentLevelTryCount() + 1);
        PlayerProfile::AllLevelsTryCount(PlayerProfile::AllLevelsTryCount() + 1);
    } else {
        PlayerProfile::CurrentLevelPlay(PlayerProfile::LevelPass() + 1);
        PlayerProfile::CurrentLevelTryCount(1);
        PlayerProfile::CurrentLevelBuyContinue(0);
    }
    AnalyticsManager::MyCustomEvent(A_C_E::qn4_0_StartLevel, {},
                                    {T_A_D::playerProfile, T_A_D::deviceProfile, T_A_D::levelInfo});
    // Until a first level is passed, every start also sends this success event, with level 0 and
    // time 0.
    if (PlayerProfile::LevelPass() == 0) {
        AnalyticsManager::MyCustomEvent(
            A_C_E::qn4_EndLevelSuccess,
            {{A_C_P::qn_timeLevelPlay, 0},
             {A_C_P::userLevel_play, 0},
             {A_C_P::userLevel_tryCount, PlayerProfile::CurrentLevelTryCount()},
             {A_C_P::userLevel_countBuyContinue, PlayerProfile::CurrentLevelBuyContinue()}},
            {T_A_D::playerProfile});
    }
    engine::Log::Debug("StartGame");
    // These totals belong to one level; GameOver adds the two rewards to the saved coins, so
    // leftovers would be paid again.
    PlayerProfile::levelReward = 0;
    PlayerProfile::levelRewardFromBonus = 0;
    PlayerProfile::CountLevelCoinsVar = 0;
    PlayerProfile::levelKilledZombie = 0;
    PlayerProfile::healthFortrest = 0;
    // A second start must not register anyone twice.
    for (IListener* listener : engine::FindObjectsOfType<IListener>()) AddListener(listener);
    StartCoroutine(ActivatePlay());
}

engine::Routine GameManager::ActivatePlay() {
    // Only the listeners' IPlay waits for this delay. Neither StartGame nor this routine changes
    // state_; Playing is set through State, EasyStartGame or UnPause.
    co_await engine::WaitForSeconds{PlayerProfile::waitStartCWhenCameraMoveDovn};
    // A listener must not add or remove listeners from inside its callback, since changing the
    // vector can invalidate this loop. The same holds for the other event loops.
    for (IListener* listener : listeners) listener->IPlay();
}

void GameManager::AddListener(IListener* listener) {
    // Null and already registered listeners are skipped, so each one gets an event once.
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void GameManager::RemoveListener(IListener* listener) {
    auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) listeners.erase(found);
}

void GameManager::Gamepause() {
    pausePressTime = engine::Time::time();
    state_ = GameState::Pause;
    // Every Gamepause counts as an open offer, and this flag is what lets AddHealth act.
    offerOpen_ = true;
    for (IListener* listener : listeners) listener->IPause();
    engine::Log::Debug(debugClassName, "Gamepause timeScale=", engine::Time::timeScale());
}

void GameManager::UnPause() {
    engine::Log::Debug(debugClassName, "UnPause timeScale=", engine::Time::timeScale());
    PauseMusic(false);
    state_ = GameState::Playing;
    // The pause length must be read before pausePressTime is cleared below, or listeners would get
    // 0. Paused at 40 and resumed at 52, they get 12.
    for (IListener* listener : listeners) listener->IUnPause(GetTimePause());
    pausePressTime = 0;
}

float GameManager::GetTimePause() const {
    // A press time of 0 stands for no pause.
    return pausePressTime == 0 ? 0 : engine::Time::time() - pausePressTime;
}

bool GameManager::CheckCountGameOver() const {
    const int every = PlrRemoteSettings::howOfftenShowAdsContinue;
    // The test for every > 0 comes first to avoid a remainder by zero. With every at 3, counts 3,
    // 6 and 9 are due; at 0 or below, none is.
    const bool due = every > 0 && PlayerProfile::countGameOver % every == 0;
    engine::Log::Debug(debugClassName,
                       "CheckCountGameOver countGameOver=", PlayerProfile::countGameOver,
                       " howOfftenShowAdsContinue=", every, " result=", due);
    return due;
}

void GameManager::PreGameOver() {
    engine::Log::Debug(debugClassName, "PreGameOver LevelPass=", PlayerProfile::LevelPass(),
                       " State=", platform::EnumName(state_),
                       " levelShowGemContinue=", PlrRemoteSettings::levelShowGemContinue);
    if (won_ || cleared_) return;
    // Raised before CheckCountGameOver reads it, so the count includes this fall.
    ++PlayerProfile::countGameOver;
    // The offer is skipped only when all three conditions hold. With a price of 15,
    // levelShowGemContinue 5 and an interval of 3, a player with 10 gems and LevelPass 4 loses at
    // once on count 2 but gets the offer on count 3.
    if (PlayerProfile::SavedGems() < BattleSettings::ContinueGemPrice() &&
        PlayerProfile::LevelPass() + 1 >= PlrRemoteSettings::levelShowGemContinue &&
        !CheckCountGameOver()) {
        GameOver();
        return;
    }
    // The offer is already up; going on would start a second window routine and restart the pause
    // clock.
    if (state_ == GameState::Pause) return;
    MenuManager* menu = Menu();
    PauseMusic(true);
    PlayPauseSound();
    Gamepause();
    // The routine runs on the menu, so CloseOffer must stop it through the menu as well.
    if (menu) offerRoutine_ = menu->StartCoroutine(menu->PreGameOverCo());
    // The play time of the fall, reported when the offer ends: a level won meanwhile sends none.
    continueEventPending_ = true;
    continueEventMinutes_ = PlayMinutes();
}

void GameManager::SendContinueEvent() {
    if (!continueEventPending_) return;
    // Cleared before sending, so one offer yields at most one event.
    continueEventPending_ = false;
    AnalyticsManager::MyCustomEvent(A_C_E::qn5_EndLevelContinue,
                                    {{A_C_P::qn_timeLevelPlay, continueEventMinutes_}},
                                    {T_A_D::playerProfile, T_A_D::levelInfo});
}

void GameManager::CloseOffer() {
    continueEventPending_ = false;
    if (!offerOpen_) return;
    offerOpen_ = false;
    if (MenuManager* menu = MenuManager::Instance.get()) {
        // Stopping the routine first keeps a window that is still on its way from opening after
        // the close.
        menu->StopCoroutine(offerRoutine_);
        menu->ClosePreGameOver();
    }
}

void GameManager::LastEnemyKilled() {
    if (won_ || lost_ || cleared_) return;
    engine::Log::Debug(debugClassName, "LastEnemyKilled: the level is won");
    // Covers the gap between the last kill and Victory: PreGameOver and GameOver return early on
    // this flag, while Victory does not test it and can still run.
    cleared_ = true;
    CloseOffer();
}

void GameManager::GameOver() {
    if (won_ || cleared_) return;
    engine::Time::SetTimeScale(1);
    PauseMusic(true);
    // A repeated defeat still restores the time scale and pauses the music, but listeners, coins
    // and events are handled only once.
    if (lost_) return;
    lost_ = true;
    // Sent before the failure event; after a defeat without an offer nothing is pending and
    // nothing goes out.
    SendContinueEvent();
    offerOpen_ = false;
    state_ = GameState::GameOver;
    for (IListener* listener : listeners) listener->IGameOver();
    engine::Log::Debug(debugClassName, "GameOver GameOverProceedNext");
    // A lost level still pays what it earned: 100 saved coins with a reward of 30 and a bonus of
    // 10 become 140.
    PlayerProfile::SavedCoins(PlayerProfile::SavedCoins() + PlayerProfile::levelReward +
                              PlayerProfile::levelRewardFromBonus);
    PlayerProfile::LevelNumberOfAttempts(PlayerProfile::levelPlaying, 1);
    AnalyticsManager::MyCustomEvent(A_C_E::qn5_EndLevelFailure,
                                    {{A_C_P::qn_timeLevelPlay, PlayMinutes()},
                                     {A_C_P::qn_currentTypeGameplay, TYPE_GAMEPLAY::defence}},
                                    {T_A_D::playerProfile, T_A_D::levelInfo});
    PlayerProfile::SaveResult();
}

void GameManager::Victory() {
    engine::Log::Debug("GameManager Victory");
    if (won_ || lost_) return;
    won_ = true;
    // Does nothing if LastEnemyKilled already closed the offer; it matters when Victory is called
    // without it.
    CloseOffer();
    engine::Time::SetTimeScale(1);
    PauseMusic(true);
    state_ = GameState::Success;
    PlayerProfile::isGetVictory = true;
    for (IListener* listener : listeners)
        if (listener) listener->ISuccess();
    // Replaying an earlier level must not lower progress: with LevelPass 7, winning level 3 leaves
    // 7.
    if (PlayerProfile::levelPlaying > PlayerProfile::LevelPass())
        PlayerProfile::LevelPass(PlayerProfile::levelPlaying);
    PlayerProfile::LevelNumberOfAttempts(PlayerProfile::levelPlaying, 1);
    PlayerProfile::CurrentLevelTryCount(0);
    PlayerProfile::CurrentLevelBuyContinue(0);
}

void GameManager::AddHealth(int addPercent) {
    engine::Log::Debug(debugClassName, "AddHealth ", addPercent);
    if (!offerOpen_) {
        engine::Log::Warning(debugClassName, "AddHealth ", addPercent,
                             " ignored: no continue offer is open");
        return;
    }
    // Closed before the wall is healed, so a second call is ignored and cannot heal twice for one
    // offer.
    offerOpen_ = false;
    SendContinueEvent();
    if (auto* wall = engine::FindObjectOfType<TheFortrest>())
        wall->AddHealthPercent(BattleSettings::ContinuePercent(addPercent));
    else
        engine::Log::Warning(debugClassName, "AddHealth: no wall in the scene");
    if (MenuManager* menu = Menu()) menu->ContinuePlayGame();
    // Comes last, so listeners resume with the wall already restored and the menu back in play.
    UnPause();
}

void GameManager::OnInterstitialAdSuccessProceed(GameState) {
    InterstitialADSuccess();
}

bool GameManager::IsTransitionRequested() const {
    return state_ == GameState::LoadNextLevel || state_ == GameState::GoToMainMenu ||
           state_ == GameState::ReloadLevel || state_ == GameState::LoadNextRoomLevel;
}

void GameManager::InterstitialADSuccess() {
    engine::Log::Debug("GameManager:: InterstitialADSuccess State=", platform::EnumName(state_));
    // The gate may report one request twice; the change is carried out once.
    if (!IsTransitionRequested() || transitionStarted_) return;
    MenuManager* menu = Menu();
    // Returning before transitionStarted_ is set leaves the request open, so a later go-ahead can
    // still carry it out.
    if (!menu) return;
    transitionStarted_ = true;
    switch (state_) {
        case GameState::LoadNextLevel:
            menu->LoadNextLevelProceed();
            break;
        case GameState::GoToMainMenu:
            menu->LoadHomeMenuSceneProceed();
            break;
        case GameState::ReloadLevel:
            menu->RestarLevelProceed();
            break;
        case GameState::LoadNextRoomLevel:
            menu->LoadNextRoomLevelProceed();
            break;
        default:
            break;
    }
}

void GameManager::SetItemSpawnZoneDontShoot(engine::Vec3 position) {
    dontShootItemPosition = position;
    checkZoneDontShoot = true;
}

void GameManager::DisableZoneDontShoot() {
    // Only the flag is cleared; dontShootItemPosition keeps its last value, so readers must check
    // the flag first.
    checkZoneDontShoot = false;
}

void GameManager::RigisterEnemy(engine::GameObject* enemy) {
    // Duplicates are not filtered and RemoveEnemy erases one entry per call, so each enemy must be
    // registered once for EnemyAlive to be right.
    enemyAlives.push_back(enemy);
}

void GameManager::RemoveEnemy(engine::GameObject* enemy) {
    auto found = std::find(enemyAlives.begin(), enemyAlives.end(), enemy);
    if (found != enemyAlives.end()) enemyAlives.erase(found);
}

float GameManager::PlayMinutes() const {
    // Seconds to minutes: 90 seconds after startTime gives 1.5.
    return (engine::Time::time() - startTime) / 60;
}

}  // namespace lastwall
