/*
 * Runs the home scene: it decides at start-up what the player sees, routes play requests and loads
 * the next scene. Awake hides the panels, then StartUpRoutine goes to a battle, to the language
 * choice, or to the menu with a possible lesson or update gift. StartBattle and StartRoomGame
 * settle the energy before a scene loads, and a request that was short of it comes back through
 * OnStartLevelAndSpendEnergy. These paths share loading_, which turns away further starts once
 * set. Sound and music switches are kept in PlayerProfile and applied to pictures and volumes from
 * there.
 */
#include "home/menu/main_menu_home_scene.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/state/battle_settings.h"
#include "battle/ui/menu_manager_general.h"
#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/black_screen_ui.h"
#include "core/feedback/counter.h"
#include "core/profile/player_profile.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "home/show_if_set.h"
#include "platform/text/number_text.h"
#include "rooms/board/level_file.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/energy/energy_manager.h"
#include "services/rewards/rewards_manager_client.h"
#include "services/tutorial/tutorial_manager.h"

namespace lastwall {

namespace {

// A stored whole number of the energy keys; the fallback, with a warning, when missing or not
// whole.
int StoredWhole(const std::string& key, int fallback) {
    // INT_MIN stands for "nothing usable stored", so a stored 0 still counts as a real value.
    const int value = engine::Prefs::GetInt(key, INT_MIN);
    if (value != INT_MIN) return value;
    engine::Log::Warning("MainMenuHomeScene:: stored \"", key, "\" is missing or not whole; ",
                         fallback, " is used");
    return fallback;
}

float MusicVolumeSetting() {
    SoundManager* sound = SoundManager::Instance.get();
    // Music switched off gives 0 whatever the manager holds; without a manager the volume falls
    // back to 0.5.
    return PlayerProfile::isMusic() ? (sound ? sound->musicsGameVolume : 0.5f) : 0;
}

// "{0}" in a label's current text replaced by the value.
void FormatLabel(engine::Text* label, int value) {
    if (!label) return;
    std::string text = label->text();
    const size_t at = text.find("{0}");
    // The first placeholder is replaced and the result written back to the label. A second call
    // finds no placeholder and leaves the earlier number in place.
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    label->SetText(text);
}
}  // namespace

void MainMenuHomeScene::Awake() {
    engine::Log::Debug("MainMenuHomeScene:: version ", engine::Application::version());
    // Other classes reach the home scene through Instance, so it is set before anything else is
    // prepared.
    Instance = this;
    TutorialManager::home = this;
    ShowIfSet(StartUI, false);
    // The menu starts hidden because StartUpRoutine may go straight to a battle or to the language
    // window.
    SetActiveMenu(false);
    for (auto* panel : {&shopPanel, &loadingPanel, &MapUI, &Settings, &SetLanguage, &NeedCoinsWin,
                        &NeedGemsWin, &NeedCoinsWin_buyForGems})
        ShowIfSet(*panel, false);
}

void MainMenuHomeScene::OnEnable() {
    // Each subscription is registered under this as its owner, which is how OnDisable finds it
    // again. The handlers capture this, so they must not outlive the scene.
    PlayerProfile::OnChangeCoins.Add([this](int from, int to) { OnChangeCoins(from, to); }, this);
    PlayerProfile::OnChangeGems.Add([this](int from, int to) { OnChangeGems(from, to); }, this);
    DialogueManager::OnStartDialogue.Add([](DIALOGUE_SEAKER_TYPE) {}, this);
    EnergyManager::OnStartLevelAndSpendEnergy.Add(
        [this](WAIT_ACTION_AFTER type) { OnStartLevelAndSpendEnergy(type); }, this);
}

void MainMenuHomeScene::OnDisable() {
    PlayerProfile::OnChangeCoins.RemoveOwner(this);
    PlayerProfile::OnChangeGems.RemoveOwner(this);
    DialogueManager::OnStartDialogue.RemoveOwner(this);
    EnergyManager::OnStartLevelAndSpendEnergy.RemoveOwner(this);
}

void MainMenuHomeScene::OnDestroy() {
    // Repeats the removal at destruction, so that no handler keeps a pointer to a destroyed scene.
    OnDisable();
}

void MainMenuHomeScene::Start() {
    if (ButtonDebugSettingsTtl)
        ButtonDebugSettingsTtl->onClick.AddListener([this] { OnButtonDebugSettingsTtlClick(); });
    if (ButtonDebugSettingsShadow)
        ButtonDebugSettingsShadow->onClick.AddListener(
            [this] { ButtonDebugSettingsShadowClick(); });
    // The room button is offered when the next room level can really be loaded, by the same test
    // StartRoomGame makes.
    ShowIfSet(roomPlayButton, NextRoomLevelExists());
    StartCoroutine(StartUpRoutine());
}

void MainMenuHomeScene::Update() {
    // Applied every frame, so a switch changed elsewhere in the profile reaches the pictures and
    // volumes too.
    CheckSoundMusic();
}

engine::Routine MainMenuHomeScene::StartUpRoutine() {
    SoundManager* sound = SoundManager::Instance.get();
    if (sound) sound->PauseMusic(!PlayerProfile::isMusic());
    const int passed = PlayerProfile::LevelPass();
    // Between the first level and the pistol lesson the player skips the menu. If
    // levelUpgradePistol were 3, this would hold for 1 and 2 levels passed.
    if (passed > 0 && passed < PlayerProfile::levelUpgradePistol) {
        StartBattle();
        co_return;
    }
    if (versionText) versionText->SetText("v" + engine::Application::version());
    CheckSoundMusic();
    if (sound) sound->PlayMusicMenu();
    if (PlayerProfile::isFirstStartMode()) {
        // Recording the version now keeps a new player from getting the update gift, which depends
        // on a differing stored version.
        PlayerProfile::OnDeviceVersion(PlayerProfile::currentVersion);
        // Through the energy module where there is one, so its count agrees with the store.
        EnergyManager::SetEnergyCount(PlrRemoteSettings::MaxEnergy);
        // The flag makes the new-game event go out once, even if this branch runs again.
        if (!PlayerProfile::isNotNewGame()) {
            AnalyticsManager::MyCustomEvent(A_C_E::qn0_StartGameTutorial,
                                            {{A_C_P::userLevel_play, 0}}, {T_A_D::deviceProfile});
            PlayerProfile::isNotNewGame(true);
        }
        // The first start goes on from here when the language window closes: ButShowSetLanguage
        // then starts HandOverToTutorial.
        ButShowSetLanguage(true);
        co_return;
    }
    UpgradeCurrencyNum();
    co_await engine::NextPhysicsStep{};
    // The day shown is the next level to play: 4 levels passed give 5.
    FormatLabel(Text_ttlDay.get(), PlayerProfile::LevelPass() + 1);
    FormatLabel(Text_ttlChapter.get(), PlayerProfile::chapterPlaying);
    SetActiveMenu(true);
    if (shopPanel) SetActiveShopUI(true);
    ShowIfSet(_panelEnergy, PlayerProfile::LevelPass() >= PlayerProfile::levelGetEnergy);
    // A lesson left unfinished earlier is ended before the branches below, unless one of them is
    // about to start a lesson itself.
    if (!StartsALesson()) EndLeftLesson();
    // One branch runs at most. On a lesson level the update gift is passed over, and since the
    // stored version stays unchanged here, it can still be given at a later start.
    if (PlayerProfile::LevelPass() == PlayerProfile::levelUpgradePistol) {
        RunPistolLesson();
    } else if (PlayerProfile::LevelPass() == PlayerProfile::levelGetEnergy) {
        RunEnergyLesson();
    } else if (PlayerProfile::LevelPass() >= 5 &&
               PlayerProfile::OnDeviceVersion() != PlayerProfile::currentVersion) {
        GrantUpdateGems();
    }
}

// These conditions mirror those in RunPistolLesson and RunEnergyLesson. If they drift apart, an
// abandoned lesson is kept when none starts, or ended when it should not be.
bool MainMenuHomeScene::StartsALesson() {
    const int passed = PlayerProfile::LevelPass();
    if (passed == PlayerProfile::levelUpgradePistol)
        return PlayerProfile::ItemCurrentUpgrade(PlayerProfile::pistolId, TYPE_ITEM::WEAPON) <= 0;
    return passed == PlayerProfile::levelGetEnergy && !PlayerProfile::isResetTutorialEnergy();
}

void MainMenuHomeScene::EndLeftLesson() {
    // A negative number means that no lesson is under way.
    if (PlayerProfile::CurrentTutorial() < 0) return;
    engine::Log::Debug("MainMenuHomeScene:: lesson ", PlayerProfile::CurrentTutorial(),
                       " was left at its dialogue ", PlayerProfile::CurrentDialogueId_inTutorial(),
                       "; it ends here");
    PlayerProfile::EndTutorial();
    // Ending the lesson in the profile is not enough: the energy module has a hold of its own for
    // lessons.
    if (EnergyManager* energy = EnergyManager::Instance()) energy->ReleaseTutorialHold();
}

void MainMenuHomeScene::RunPistolLesson() {
    // An upgraded pistol means the lesson has done its work, so the game goes on to the next
    // battle.
    if (PlayerProfile::ItemCurrentUpgrade(PlayerProfile::pistolId, TYPE_ITEM::WEAPON) > 0) {
        StartBattle();
        return;
    }
    DialogueManager* dialogue = DialogueManager::Instance.get();
    if (!dialogue) {
        engine::Log::Warning("MainMenuHomeScene:: no dialogue manager; the pistol lesson waits");
        return;
    }
    // What was won before the lesson is written before the lesson holds saving.
    PlayerProfile::SavePendingNow();
    // The lesson's hint points at the pistol's card: the shop opens over the menu first.
    ShowIfSet(MainMenuUI, false);
    SetActiveShopUI(true);
    dialogue->StartTutorDialogue(TODO_AFTER_DIALOGUE::StartNextDialogue_upgradePistol, -100, false,
                                 2);
    // Held only once the dialogue has started, so a missing dialogue never stops saving.
    PlayerProfile::IsDelayedSaving(true);
}

void MainMenuHomeScene::RunEnergyLesson() {
    // The lesson has already been given. With at least one energy a battle starts; with none the
    // player stays in the menu.
    if (PlayerProfile::isResetTutorialEnergy()) {
        if (StoredWhole(PlayerProfile::EnergyCountKey, 0) >= 1) StartBattle();
        return;
    }
    // What was won before the lesson is written before the lesson holds saving.
    PlayerProfile::SavePendingNow();
    // Set before the energy is emptied and the gems are added, so that another call takes the
    // branch above and does not add them twice.
    PlayerProfile::isResetTutorialEnergy(true);
    const int stored = StoredWhole(PlayerProfile::EnergyCountKey, 0);
    if (EnergyManager* energy = EnergyManager::Instance()) {
        energy->ResetTimeForTorial();
        // Spends all that is stored, so the lesson begins with an empty store. NONE asks for no
        // level start afterwards.
        energy->UseEnergy(stored, WAIT_ACTION_AFTER::NONE);
    } else {
        engine::Log::Warning("MainMenuHomeScene:: no energy module; the stored energy is spent");
        // Without the module the stored count is written directly, to leave the same empty store.
        engine::Prefs::SetInt(PlayerProfile::EnergyCountKey, 0);
    }
    const long long maximum =
        std::clamp(StoredWhole(PlayerProfile::maxEnergyKey, PlrRemoteSettings::MaxEnergy),
                   PlrRemoteSettings::kFewestMaxEnergy, PlrRemoteSettings::kMostMaxEnergy);
    // Multiplying first keeps the fraction of 150 / 45: a maximum of 30 gives 4500 / 45 + 5 = 105
    // gems, where dividing first would give 95. The sum is made in long long and cut to the int
    // range on the next line.
    const long long gems = PlayerProfile::SavedGems() + maximum * 150 / 45 + 5;
    PlayerProfile::SavedGems(platform::SaturatingToInt(static_cast<double>(gems)));
    SetActiveMenu(false);
    if (DialogueManager* dialogue = DialogueManager::Instance.get()) {
        dialogue->StartTutorDialogue(TODO_AFTER_DIALOGUE::TutStep10_Level4_ShowEnergyPanel,
                                     PlayerProfile::levelGetEnergy, true, -100);
        dialogue->SetSkipButton(false);
        // Saving is held after the dialogue has been started; on the path without a dialogue it
        // goes on as usual.
        PlayerProfile::IsDelayedSaving(true);
    } else {
        engine::Log::Warning(
            "MainMenuHomeScene:: no dialogue manager; the energy lesson is shown "
            "without its dialogue");
    }
    SetActiveShopUI(false);
}

void MainMenuHomeScene::GrantUpdateGems() {
    // Written before the gift, so the same version does not grant it again.
    PlayerProfile::OnDeviceVersion(PlayerProfile::currentVersion);
    if (RewardsManager_Client* rewards = RewardsManager_Client::Instance.get()) {
        rewards->SetGemsReward(5, "_ttlWinRewardUpdate");
    } else {
        // Without the reward window the same 5 gems go straight into the balance.
        engine::Log::Warning("MainMenuHomeScene:: no reward client; the update gems are added");
        PlayerProfile::SavedGems(PlayerProfile::SavedGems() + 5);
    }
    AnalyticsManager::MyCustomEvent(A_C_E::qn0_UpdateGame, {},
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
    PlayerProfile::IsUpgradeVersion(true);
}

engine::Routine MainMenuHomeScene::HandOverToTutorial() {
    // Leaves the frame in which the language window closes before the tutorial takes over.
    co_await engine::NextFrame{};
    if (TutorialManager* tutorial = TutorialManager::Instance.get()) {
        tutorial->SkipDialogAndGoToAfter(TODO_AFTER_DIALOGUE::TutStep3_LoadLevel);
        co_return;
    }
    engine::Log::Warning("MainMenuHomeScene:: no tutorial; level 1 loads");
    // LoadScene takes no level number, so it has to be set here first.
    PlayerProfile::levelPlaying = 1;
    LoadScene();
}

// ---- Play routing ----------------------------------------------------------------------------

bool MainMenuHomeScene::NextRoomLevelExists() {
    // The count of passed rooms is itself the next room's number: after 3 rooms comes room 3.
    // Defence levels add one, so after 3 comes level 4.
    const int next = PlayerProfile::RoomsLevelPass();
    // A file the room scene refuses would send the player straight back here, again and again.
    return engine::Resources::LoadText(LevelResourceName(next)).has_value() &&
           LoadLevel(next).has_value();
}

void MainMenuHomeScene::StartBattle() {
    // The order of the checks below matters: the room detour and the map both come before the
    // energy charge, so neither costs energy here.
    if (loading_) return;
    const int passed = PlayerProfile::LevelPass();
    const int rooms = PlayerProfile::RoomsLevelPass();
    // Early rooms alternate with defence levels. With 3 automatic rooms, 1 room and 2 levels
    // passed, room 1 comes next; at 2 and 2 the defence level does. The level of the pistol lesson
    // takes no detour.
    if (rooms < PlrRemoteSettings::NumFirstAutoRoomLevels && rooms < passed &&
        passed != PlayerProfile::levelUpgradePistol && NextRoomLevelExists()) {
        engine::Log::Debug("MainMenuHomeScene::StartBattle room detour: RoomsLevelPass=", rooms,
                           " < NumFirstAutoRoomLevels=", PlrRemoteSettings::NumFirstAutoRoomLevels,
                           ", < LevelPass=", passed,
                           ", LevelPass != ", PlayerProfile::levelUpgradePistol);
        OpenRoomGameScene();
        return;
    }
    if (PlayerProfile::ChoiseLevels()) {
        // The player picks the level on the map, and Level::Play charges the energy there.
        ButOpenMap(true);
        return;
    }
    if (passed + 1 > PlrRemoteSettings::energyWhenSpendForLevel) {
        EnergyManager* energy = EnergyManager::Instance();
        if (!energy) {
            engine::Log::Warning("MainMenuHomeScene::StartBattle: no energy module; level ",
                                 passed + 1, " starts without its energy");
        } else if (!energy->UseEnergy(BattleSettings::LevelEnergyPrice(),
                                      WAIT_ACTION_AFTER::STARTLEVEL)) {
            // Short of energy: the module offers some, and the start is repeated once it comes.
            return;
        }
    }
    OpenBattleScene();
}

void MainMenuHomeScene::StartRoomGame() {
    if (loading_) return;
    // Checked before the energy, so nothing is charged for a room that cannot start.
    if (!NextRoomLevelExists()) {
        engine::Log::Warning("MainMenuHomeScene::StartRoomGame: no room level ",
                             PlayerProfile::RoomsLevelPass(), "; nothing starts");
        return;
    }
    // Rooms share the threshold of the defence levels: it is defence progress that counts, not the
    // number of rooms passed.
    if (PlayerProfile::LevelPass() + 1 > PlrRemoteSettings::energyWhenSpendForLevel) {
        EnergyManager* energy = EnergyManager::Instance();
        if (!energy) {
            engine::Log::Warning(
                "MainMenuHomeScene::StartRoomGame: no energy module; the room "
                "level starts without its energy");
        } else if (!energy->UseEnergy(BattleSettings::LevelEnergyPrice(),
                                      WAIT_ACTION_AFTER::START_ROOMLEVEL)) {
            return;
        }
    }
    OpenRoomGameScene();
}

void MainMenuHomeScene::OnStartLevelAndSpendEnergy(WAIT_ACTION_AFTER typeBattle) {
    // The waiting start runs again from the top with all its checks, including the energy charge
    // that was refused the first time. Other types start nothing.
    if (typeBattle == WAIT_ACTION_AFTER::START_ROOMLEVEL) StartRoomGame();
    if (typeBattle == WAIT_ACTION_AFTER::STARTLEVEL) StartBattle();
}

void MainMenuHomeScene::OpenBattleScene() {
    // The level number is fixed before the load, since LoadScene is not given one.
    PlayerProfile::levelPlaying = PlayerProfile::LevelPass() + 1;
    if (MainMenuHomeScene* home = Instance.get()) home->LoadScene();
}

void MainMenuHomeScene::OpenRoomGameScene() {
    PlayerProfile::levelRoomPlaying = PlayerProfile::RoomsLevelPass();
    if (MainMenuHomeScene* home = Instance.get()) home->LoadRoomScene();
}

// ---- Scene loading ---------------------------------------------------------------------------

void MainMenuHomeScene::LoadScene() {
    // Set before the shared loader runs, which knows the scene's name but not which loading look
    // belongs to it.
    PlayerProfile::setLoadingUiType = LOADING_UI_TYPE::defence;
    LoadScene(PlayerProfile::NameSceneDefenceGame);
}

void MainMenuHomeScene::LoadRoomScene() {
    PlayerProfile::setLoadingUiType = LOADING_UI_TYPE::room;
    LoadScene(PlayerProfile::NameSceneRoomGame);
}

void MainMenuHomeScene::LoadScene(const std::string& sceneName) {
    if (loading_) return;
    // Tested before loading_ is set: a missing scene would otherwise leave the home scene refusing
    // every later start.
    if (!engine::SceneManager::HasScene(sceneName)) {
        engine::Log::Error("MainMenuHomeScene:: no scene \"", sceneName, "\"; the home stays");
        return;
    }
    // Nothing in this class's code clears the flag again; from here on the home scene is expected
    // to be replaced.
    loading_ = true;
    // Leaving home leaves a lesson the player walked away from.
    EndLeftLesson();
    ShowIfSet(loadingPanel, true);
    StartCoroutine(LoadAsynchronously(sceneName));
}

// The name is taken by value because the coroutine goes on after its caller has returned, when a
// reference could point to a string that is gone.
engine::Routine MainMenuHomeScene::LoadAsynchronously(std::string sceneName) {
    if (slider) slider->SetValue(0);
    if (progressText) progressText->SetText("0%");
    // Gives the loading panel half a second on screen before the load begins.
    co_await engine::WaitForSeconds{0.5f};
    engine::Log::Debug("MainMenuHomeScene:: loading ", sceneName,
                       " levelPlaying=", PlayerProfile::levelPlaying);
    auto load = engine::SceneManager::LoadSceneAsync(sceneName);
    PlayerProfile::currentSceneString = sceneName;
    float shown = 0;
    while (!load->isDone) {
        // The bar moves by steps towards the real progress instead of jumping to it. A shown value
        // of 0.456 reads as 46%.
        shown =
            MenuManagerGeneral::LoadingBarStep(shown, load->progress, engine::Time::deltaTime());
        if (slider) slider->SetValue(shown);
        if (progressText)
            progressText->SetText(
                std::to_string(platform::SaturatingToInt(std::round(shown * 100))) + "%");
        co_await engine::NextFrame{};
    }
}

// ---- Panels ----------------------------------------------------------------------------------

void MainMenuHomeScene::SetActiveMenu(bool _act) {
    engine::Log::Debug("MainMenuHomeScene::SetActiveMenu=", _act);
    ShowIfSet(mainMenuPanel, _act);
    // The counters are filled again whenever the menu appears, so they match the profile even if
    // the amounts changed while it was hidden.
    if (_act) UpgradeCurrencyNum();
}

void MainMenuHomeScene::SetActiveShopUI(bool _act) {
    engine::Log::Debug("MainMenuHomeScene::SetActiveShopUI=", _act);
    ShowIfSet(shopPanel, _act);
}

void MainMenuHomeScene::SetActiveWin(engine::GameObject* win, bool _act) {
    // Accepting null here lets callers pass a window's pointer without testing it first.
    if (!win) return;
    engine::Log::Debug("MainMenuHomeScene::SetActiveWin ", win->name(), "=", _act);
    win->SetActive(_act);
}

void MainMenuHomeScene::UpgradeCurrencyNum() {
    for (auto& label : coinTxt)
        if (label) label->SetText(Counter::NumFormatStr(PlayerProfile::SavedCoins()));
    for (auto& label : gemTxt)
        if (label) label->SetText(Counter::NumFormatStr(PlayerProfile::SavedGems()));
}

void MainMenuHomeScene::ShowSwitchPictures() {
    if (soundImage) soundImage->sprite = PlayerProfile::isSound() ? soundImageOn : soundImageOff;
    if (musicImage) musicImage->sprite = PlayerProfile::isMusic() ? musicImageOn : musicImageOff;
}

void MainMenuHomeScene::CheckSoundMusic() {
    ShowSwitchPictures();
    SoundManager::SoundVolume(PlayerProfile::isSound() ? 1 : 0);
    SoundManager::MusicVolume(MusicVolumeSetting());
}

void MainMenuHomeScene::TurnSound() {
    // The new volume is in place before the click, so switching sound on is heard and switching it
    // off is silent.
    PlayerProfile::isSound(!PlayerProfile::isSound());
    ShowSwitchPictures();
    SoundManager::SoundVolume(PlayerProfile::isSound() ? 1 : 0);
    SoundManager::Click();
}

void MainMenuHomeScene::TurnMusic() {
    SoundManager::Click();
    PlayerProfile::isMusic(!PlayerProfile::isMusic());
    ShowSwitchPictures();
    // The volume and the pause both follow the switch: a volume of 0 alone would let the track run
    // on unheard.
    SoundManager::MusicVolume(MusicVolumeSetting());
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PauseMusic(!PlayerProfile::isMusic());
}

// ---- Button handlers -------------------------------------------------------------------------

void MainMenuHomeScene::ButPlayBattle(bool) {
    SoundManager::Click();
    StartBattle();
}

void MainMenuHomeScene::ButPlayRoomGame(bool) {
    SoundManager::Click();
    StartRoomGame();
}

void MainMenuHomeScene::ButOpenMap(bool open) {
    SoundManager::Click();
    // Once a scene is loading, the menu and the map stay as they are.
    if (loading_) return;
    // The menu changes at once, while the map follows in MapRoutine under the black screen.
    SetActiveMenu(!open);
    StartCoroutine(MapRoutine(open));
}

engine::Routine MainMenuHomeScene::MapRoutine(bool open) {
    co_await engine::NextFrame{};
    BlackScreenUI* fade = BlackScreenUI::instance.get();
    if (fade) fade->Show(0.2f);
    // Waits as long as the fade takes, so the map is switched while the screen is dark. Without a
    // black screen the wait and the switch still happen.
    co_await engine::WaitForSeconds{0.2f};
    ShowIfSet(MapUI, open);
    if (fade) fade->Hide(0.2f);
}

void MainMenuHomeScene::OpenMenuScene() {
    SoundManager::Click();
    ShowIfSet(StartUI, false);
    SetActiveMenu(true);
}

void MainMenuHomeScene::BtnShop(bool open) {
    SoundManager::Click();
    // The menu is hidden whatever the argument says; open decides about the shop alone.
    // BtnShopClose is the reverse, hiding the shop and letting open decide about the menu.
    ShowIfSet(MainMenuUI, false);
    ShowIfSet(shopPanel, open);
}

void MainMenuHomeScene::BtnShopClose(bool open) {
    SoundManager::Click();
    ShowIfSet(MainMenuUI, open);
    ShowIfSet(shopPanel, false);
}

void MainMenuHomeScene::Setting(bool open) {
    SoundManager::Click();
    ShowIfSet(Settings, open);
    // Taps on the hidden buttons do not carry over from one visit to the settings to the next.
    ResetTapLock();
}

void MainMenuHomeScene::ButShowSetLanguage(bool open) {
    SoundManager::Click();
    ShowIfSet(SetLanguage, open);
    ResetTapLock();
    // Closing the window on a first start continues the start-up that StartUpRoutine left here. At
    // other times it just closes.
    if (!open && PlayerProfile::isFirstStartMode()) {
        StartCoroutine(HandOverToTutorial());
        AnalyticsManager::MyCustomEvent(A_C_E::qn0_ChoiceLanguageOnStart, {{A_C_P::userLevel, 0}},
                                        {T_A_D::playerProfile});
    }
}

void MainMenuHomeScene::ShowSetLanguageButton(bool set) {
    SoundManager::Click();
    ShowIfSet(setLanguageButton, set);
}

void MainMenuHomeScene::But_UniversalOpen(engine::GameObject* go) {
    SetActiveWin(go, true);
}

void MainMenuHomeScene::But_UniversalClose(engine::GameObject* go) {
    SetActiveWin(go, false);
}

void MainMenuHomeScene::Facebook() {
    SoundManager::Click();
    engine::Application::OpenURL(facebookLink);
}

void MainMenuHomeScene::Twitter() {
    SoundManager::Click();
    engine::Application::OpenURL(twitterLink);
}

void MainMenuHomeScene::ExitGame() {
    SoundManager::Click();
    engine::Application::Quit();
}

void MainMenuHomeScene::Tutorial() {
    SoundManager::Click();
    // This load goes directly to the scene manager, without the loading panel, so it needs its own
    // test that the scene exists.
    if (!engine::SceneManager::HasScene("Tutorial")) {
        engine::Log::Error("MainMenuHomeScene:: no scene \"Tutorial\"; the home stays");
        return;
    }
    engine::SceneManager::LoadScene("Tutorial");
}

void MainMenuHomeScene::ButLoadAdTestScene() {
    SoundManager::Click();
    LoadScene(adTestSceneName);
}

}  // namespace lastwall
