#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/audio/letter_write_sound.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "platform/time/local_clock.h"
#include "services/energy/i_reward_getter.h"
#include "services/energy/wait_action_after.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace lastwall {

// The player's energy: a count from 0 to a maximum, spent on level starts and regenerated one
// point per interval, also for the time the game was closed or in the background. Drives the
// home screen's energy bar and the buy-energy window and remembers the level start that waits
// for energy. One module for the whole run (the first one created wins); its state lives in the
// preference keys "EnergyCount", "MaxEnergy", "savedDate" and "isStopTimer".
class EnergyManager : public engine::Component {
public:
    using GetFirstEnergy = engine::Event<int /*energyCount*/, int /*sloId*/, int /*itemId*/>;
    using StartLevelAndSpendEnergy = engine::Event<WAIT_ACTION_AFTER /*typeBattle*/>;
    using SpeedDialogueSoundEvent = engine::Event<>;

    static inline const std::string EnergyCountKey = "EnergyCount";
    static inline const std::string maxEnergyKey = "MaxEnergy";
    static inline const std::string TimeSinceLastRechargeKey = "TimeSinceLastRecharge";

    static inline float speedDialogue = 0.005f;
    static inline float speedDialogueSound = 6.0f;
    // The state bubble of the buy window changed.
    static inline GetFirstEnergy OnGetFirstEnergy;
    // A waiting level start may go ahead.
    static inline StartLevelAndSpendEnergy OnStartLevelAndSpendEnergy;
    // A letter tick of TypeDialogue: the sounded typewriters' tick, which the sound manager hears.
    static inline SpeedDialogueSoundEvent& OnSpeedDialogueSoundEvent =
        LetterWriteSound::OnLetterTick;

    WAIT_ACTION_AFTER waitActionAfter = WAIT_ACTION_AFTER::NONE;
    // Regeneration hold of the energy lesson.
    bool waitTutorial = false;
    // The count changed; carries the new count.
    engine::Event<int> OnEnergyChanged;
    const std::string debugClassName = "EnergyManager:: ";
    int MaxEnergy = 5;
    bool isMaxEnergyUpdated = false;
    int EnergyRechargeIntervalInSeconds = 600;

    // Set by the scene.
    engine::Handle<engine::GameObject> _winBuyEnergy;
    engine::Handle<engine::GameObject> _panelEnergy;
    engine::Handle<engine::GameObject> _buttonSpendEnergy;
    bool isWindowMode = false;

    // Found by name when created.
    engine::Handle<engine::Text> _energyText;
    engine::Handle<engine::Text> _energyText33;
    engine::Handle<engine::Text> _energyText2;
    engine::Handle<engine::GameObject> _panelTimer2;
    engine::Handle<engine::GameObject> _textEnergyBubble0;
    engine::Handle<engine::GameObject> _textEnergyBubble1;
    engine::Handle<engine::GameObject> _textEnergyBubble2;
    engine::Handle<engine::GameObject> _addEnergyButton;
    engine::Handle<engine::Text> _energyCountText;
    engine::Handle<engine::Text> _energyCountText33;
    engine::Handle<engine::Slider> _energySlider;
    engine::Handle<engine::Slider> _energySlider33;
    engine::Handle<engine::GameObject> _energySliderProgress;
    engine::Handle<engine::GameObject> _energySliderProgress33;

    platform::LocalTime currentDate{};
    bool isStarted = false;

    // The module; when unset or destroyed, the first live module of the loaded scenes (never a
    // copy that is destroying itself).
    static EnergyManager* Instance();

    // The in-memory count and maximum; nothing is stored.
    int energyCountPublic() const { return _energyCount; }
    void energyCountPublic(int value) { _energyCount = value; }
    int MaxEnergyPublic() const { return MaxEnergy; }
    void MaxEnergyPublic(int value) { MaxEnergy = value; }
    double timeSinceLastRecharge() const { return _timeSinceLastRecharge; }
    bool isStopTimer() const { return _isStopTimer; }

    // Writes the count for code outside the module (refunds, restart costs, the first-run
    // fill): through the live module, so its in-memory count never overwrites the write, or
    // into "EnergyCount" when there is none, which a module reads when it is created.
    static void SetEnergyCount(int count);

    // Keeps the client the module shows energy rewards through; a destroyed client counts as
    // none. None given: an error, the previous client stays.
    void SetRewardClient(IRewardGetter* _rewardManagerClient);
    IRewardGetter* rewardManagerClient() const;

    // Spends `amount` for the start `whatDoAfter`; short: opens the buy window, remembers the
    // start and returns false.
    bool UseEnergy(int amount, WAIT_ACTION_AFTER whatDoAfter);
    // Adds energy up to the maximum; `toDoAfter` shows the reward and lets a claim release the
    // waiting start.
    void RefillEnergyIfNeeded(int energyToAdd, bool toDoAfter);
    void AddSomeEnergy(int energyToAdd);
    void ReturnOneEnergyAfterVictory() { AddSomeEnergy(1); }
    void ResetTimeForTorial();
    void ResetTimer();
    void SetTimeSinceLastRecharge(double _value) { _timeSinceLastRecharge += _value; }
    void RefillOneEnergy();
    void RefillEnergy();
    void RefillEnergyIfNeeded();
    // Ends the energy lesson's regeneration hold once no tutorial runs; the end of every
    // dialogue calls it.
    void ReleaseTutorialHold();

    // The buy window.
    void But_OpenWinBuyEnergy();
    void ShowWinBuyEnergy();
    void ShowEnergyDialog();
    void But_CloseWinBuyEnergy(bool toDoAfter);
    // After an energy reward was claimed: closes the window (maybe releasing the waiting start)
    // or shows it again. A routine of the caller.
    engine::Routine CheckAndShowWindow(bool active);
    void ShowWindow(bool active);
    void But_RefilleFullLives();
    void But_RefilleLife_forAds() {}
    void But_UseEnergy() { UseEnergy(1, WAIT_ACTION_AFTER::NONE); }
    void ButtonSpendEnergySetActive(bool _set);

    // Timer and display.
    void ShowTimer(bool _act);
    void StopTimer();
    void SaveDate(double minusSeconds);
    void CheckDataTimePassed();
    void UpdateEnergyText();
    // Remaining time as minutes and seconds ("{0:mm\:ss}": no hours).
    static std::string FormatRemaining(double seconds);

    void SetActiveGO(engine::GameObject* go, bool _act);
    static engine::GameObject* FindObjectInHierarchy(engine::GameObject* parent,
                                                     const std::string& name);
    engine::Routine TypeDialogue(engine::Text* label);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void FindInterface();
    void StartUp();
    // The stored count held to 0..MaxEnergy; false (with a warning) when it was outside.
    bool ReadEnergyCount();
    // Below 1 reads 1 (`report`: with an error line).
    int ReadMaxEnergy(bool report) const;
    std::optional<platform::LocalTime> ReadSavedDate() const;
    // The count is below the maximum while the timer stands stopped: it runs again from now.
    void LeaveMaximum();
    void CloseWindow(bool toDoAfter, bool keepPending);
    void ShowBubble(engine::Handle<engine::GameObject>& shown);

    static inline engine::Handle<EnergyManager> _instance;
    IRewardGetter* client_ = nullptr;
    std::shared_ptr<bool> clientAlive_;
    int _energyCount = 5;
    bool _isStopTimer = false;
    bool _flag_toDoAfter = false;
    // Seconds towards the next point; double, so a frame still moves it when a moment stored far
    // ahead (a clock set back) has made it large.
    double _timeSinceLastRecharge = 0;
    bool destroyingItself_ = false;
};

}  // namespace lastwall
