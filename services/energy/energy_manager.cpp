/*
 * Keeps the player's energy: spends it, regenerates a point per interval up to a maximum, and
 * credits time during which the game was closed or paused. The count, a moment in local time and
 * the stopped flag are kept in Prefs, where SaveDate writes them together. StartUp loads them and
 * credits the time away, Update then adds running time, and the pause and quit callbacks store the
 * moment again. Reaching the maximum leads to StopTimer and dropping below it to a fresh interval.
 * One instance survives scene changes, and Awake has to find the interface before the other steps
 * draw on it.
 */
#include "services/energy/energy_manager.h"

#include <algorithm>
#include <cmath>

#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "platform/text/number_text.h"
#include "services/dialogue/dialogue_manager.h"

namespace lastwall {

namespace {
constexpr const char* kSavedDateKey = "savedDate";
constexpr const char* kStopTimerKey = "isStopTimer";
// A stored moment further from now than this is a broken clock or a broken file, not time closed.
constexpr double kFarthestMomentSeconds = 365.0 * 24 * 3600;

// Sums are formed in long long and brought back here, so a count near the limit of int stays there
// instead of overflowing.
int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

// Returns the remembered manager, or searches the scene when there is none or it is being removed,
// for example before Awake has run. Null means no usable manager, and callers have to handle it.
EnergyManager* EnergyManager::Instance() {
    if (EnergyManager* live = _instance.get(); live && !live->destroyingItself_) return live;
    for (EnergyManager* found : engine::FindObjectsOfType<EnergyManager>()) {
        if (found->destroyingItself_) continue;
        _instance = found;
        return found;
    }
    return nullptr;
}

void EnergyManager::Awake() {
    if (EnergyManager* first = _instance.get();
        first && first != this && !first->destroyingItself_) {
        // A later copy: it never runs, draws or answers Instance.
        destroyingItself_ = true;
        // The flag is already set, so OnEnable and Instance pass over this copy until its object
        // is gone.
        gameObject()->SetActive(false);
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    FindInterface();
    // A first value for anything that asks before Start. StartUp reads the count again and then
    // also limits it to the stored maximum.
    _energyCount = std::max(0, engine::Prefs::GetInt(EnergyCountKey, MaxEnergy));
    _timeSinceLastRecharge = 0;
    SetActiveGO(_panelEnergy.get(), false);
}

void EnergyManager::OnEnable() {
    if (destroyingItself_) return;
    // Registered with this object as owner, which is what lets OnDisable remove it. The dialogue's
    // code is ignored, as ReleaseTutorialHold decides from the tutorial state.
    DialogueManager::OnEndDialogue.Add([this](TODO_AFTER_DIALOGUE) { ReleaseTutorialHold(); },
                                       this);
    if (isWindowMode) StartUp();
}

void EnergyManager::OnDisable() {
    DialogueManager::OnEndDialogue.RemoveOwner(this);
}

void EnergyManager::Start() {
    StartUp();
}

void EnergyManager::StartUp() {
    // The maximum has to come first: ReadEnergyCount clamps to it and the choice below compares
    // with it.
    MaxEnergy = ReadMaxEnergy(true);
    const bool countReads = ReadEnergyCount();
    _isStopTimer = engine::Prefs::GetInt(kStopTimerKey, 0) == 1;
    // Only a count that was stored within range earns the time since the saved moment. A corrected
    // one starts from now, so a bad value brings no extra points.
    if (countReads)
        CheckDataTimePassed();
    else if (_energyCount >= MaxEnergy)
        StopTimer();
    else
        ResetTimer();
    ButtonSpendEnergySetActive(false);
    UpdateEnergyText();
    isStarted = true;
}

// Returns false when the stored count had to be corrected. With a maximum of 5, a stored 9 reads 5
// and a stored -2 reads 0, both with false.
bool EnergyManager::ReadEnergyCount() {
    const int stored = engine::Prefs::GetInt(EnergyCountKey, MaxEnergy);
    _energyCount = std::clamp(stored, 0, MaxEnergy);
    if (_energyCount == stored) return true;
    engine::Log::Warning(debugClassName, "stored ", EnergyCountKey, "=", stored,
                         stored < 0 ? " is below 0" : " is above the maximum", "; reading ",
                         _energyCount, " and the timer starts again from now");
    return false;
}

// Falls back to the present MaxEnergy when nothing is stored, and clamps either way. Calls
// repeated every frame pass false for report, so a bad stored value does not fill the log.
int EnergyManager::ReadMaxEnergy(bool report) const {
    const int stored = engine::Prefs::GetInt(maxEnergyKey, MaxEnergy);
    constexpr int fewest = PlrRemoteSettings::kFewestMaxEnergy;
    constexpr int most = PlrRemoteSettings::kMostMaxEnergy;
    const int held = std::clamp(stored, fewest, most);
    if (report && held != stored)
        engine::Log::Error(debugClassName, "stored ", maxEnergyKey, "=", stored, " is outside ",
                           fewest, "..", most, "; reading ", held);
    return held;
}

// A missing moment and an unreadable one both give nullopt, and the caller restarts the timer for
// either.
std::optional<platform::LocalTime> EnergyManager::ReadSavedDate() const {
    if (!engine::Prefs::HasKey(kSavedDateKey)) return std::nullopt;
    const std::string text = engine::Prefs::GetString(kSavedDateKey);
    auto parsed = platform::ParseGeneralDateTime(text);
    if (!parsed)
        engine::Log::Warning(debugClassName, "savedDate \"", text,
                             "\" is not a date; the timer starts again from now");
    return parsed;
}

void EnergyManager::SetRewardClient(IRewardGetter* _rewardManagerClient) {
    if (!_rewardManagerClient) {
        engine::Log::Error(debugClassName,
                           "SetRewardClient without a client; keeping the last one");
        return;
    }
    client_ = _rewardManagerClient;
    auto* object = dynamic_cast<engine::Object*>(_rewardManagerClient);
    // The interface pointer alone cannot tell whether the client still exists, so an engine
    // object's life token is kept beside it and rewardManagerClient returns null once that reads
    // false. Any other client gets a token that stays true and must outlive its use here.
    clientAlive_ = object ? object->LifeToken() : std::make_shared<bool>(true);
}

IRewardGetter* EnergyManager::rewardManagerClient() const {
    return clientAlive_ && *clientAlive_ ? client_ : nullptr;
}

// Works without a manager too: the count then goes to Prefs alone, for StartUp to read later. With
// one, the timer is put right before listeners hear of the change.
void EnergyManager::SetEnergyCount(int count) {
    if (count < 0) {
        engine::Log::Error("EnergyManager:: SetEnergyCount(", count, ") is below 0; setting 0");
        count = 0;
    }
    EnergyManager* module = Instance();
    if (!module) {
        engine::Prefs::SetInt(EnergyCountKey, count);
        return;
    }
    // Compared before the count is overwritten. With a maximum of 5, going from 5 to 3 restarts
    // the timer, while 3 to 2 leaves the running interval alone.
    const bool leavesMaximum =
        module->_energyCount >= module->MaxEnergy && count < module->MaxEnergy;
    module->_energyCount = count;
    engine::Prefs::SetInt(EnergyCountKey, count);
    if (leavesMaximum) module->LeaveMaximum();
    module->OnEnergyChanged.Raise(count);
    module->UpdateEnergyText();
}

// Starts a full interval and shows the timer. Clearing isMaxEnergyUpdated lets Update do its
// one-time work when the maximum is reached again.
void EnergyManager::LeaveMaximum() {
    ResetTimer();
    ShowTimer(true);
    isMaxEnergyUpdated = false;
}

// Returns false and opens the buy window when the energy is short, taking nothing. The action is
// stored first, because closing that window may raise it once energy has been bought.
bool EnergyManager::UseEnergy(int amount, WAIT_ACTION_AFTER whatDoAfter) {
    waitActionAfter = whatDoAfter;
    if (_energyCount < amount) {
        ShowEnergyDialog();
        return false;
    }
    // Spending from a full count starts a new interval; below the maximum the time already waited
    // is kept.
    if (_energyCount == MaxEnergy) ResetTimer();
    _energyCount -= amount;
    engine::Prefs::SetInt(EnergyCountKey, _energyCount);
    OnEnergyChanged.Raise(_energyCount);
    UpdateEnergyText();
    ShowTimer(true);
    isMaxEnergyUpdated = false;
    return true;
}

// Amounts of 0 or less change nothing, not even _flag_toDoAfter. The client is told the amount
// requested, which can exceed what the maximum let through.
void EnergyManager::RefillEnergyIfNeeded(int energyToAdd, bool toDoAfter) {
    if (energyToAdd <= 0) return;
    AddSomeEnergy(energyToAdd);
    OnEnergyChanged.Raise(_energyCount);
    if (toDoAfter) {
        if (IRewardGetter* client = rewardManagerClient())
            client->SetEnergyReward(energyToAdd, "");
        else
            engine::Log::Warning(debugClassName, "no reward client; the reward of ", energyToAdd,
                                 " energy is not shown");
    }
    _flag_toDoAfter = toDoAfter;
}

void EnergyManager::AddSomeEnergy(int energyToAdd) {
    // Limited to the maximum: 3 plus 4 with a maximum of 5 gives 5. The sum is widened first, so a
    // huge amount cannot overflow.
    _energyCount = ClampToInt(
        std::min<long long>(static_cast<long long>(_energyCount) + energyToAdd, MaxEnergy));
    engine::Prefs::SetInt(EnergyCountKey, _energyCount);
}

// Unlike AddSomeEnergy this does not stop at the maximum, and it raises no event.
void EnergyManager::RefillOneEnergy() {
    _energyCount = ClampToInt(static_cast<long long>(_energyCount) + 1);
    engine::Prefs::SetInt(EnergyCountKey, _energyCount);
}

void EnergyManager::RefillEnergy() {
    _energyCount = MaxEnergy;
    engine::Prefs::SetInt(EnergyCountKey, _energyCount);
    engine::Prefs::SetFloat(TimeSinceLastRechargeKey, engine::Time::time());
    OnEnergyChanged.Raise(_energyCount);
}

void EnergyManager::RefillEnergyIfNeeded() {
    float last = engine::Prefs::GetFloat(TimeSinceLastRechargeKey, 0);
    if (!std::isfinite(last)) {
        engine::Log::Warning(debugClassName, TimeSinceLastRechargeKey,
                             " is not a number; reading 0");
        last = 0;
    }
    // Measured on the engine's running time, not on the saved date. A stored time later than the
    // present one gives a negative number, which the other overload ignores.
    const double intervals =
        (engine::Time::timeAsDouble() - last) / EnergyRechargeIntervalInSeconds;
    RefillEnergyIfNeeded(platform::SaturatingToInt(intervals), false);
}

void EnergyManager::ResetTimer() {
    _isStopTimer = false;
    _timeSinceLastRecharge = 0;
    SaveDate(0);
}

// While waitTutorial is set, Update puts the timer back to 0 each frame below the maximum, so
// waiting builds up no energy.
void EnergyManager::ResetTimeForTorial() {
    waitTutorial = true;
    ResetTimer();
}

void EnergyManager::ReleaseTutorialHold() {
    // Runs after every dialogue, so it returns unless a hold is set and CurrentTutorial has gone
    // below 0.
    if (!waitTutorial || PlayerProfile::CurrentTutorial() >= 0) return;
    waitTutorial = false;
    engine::Log::Debug(debugClassName, "the energy lesson is over; energy regenerates again");
}

void EnergyManager::But_RefilleFullLives() {
    RefillEnergyIfNeeded(MaxEnergy - _energyCount, false);
}

// Below the maximum it advances the timer, credits whole intervals and redraws. At the maximum it
// holds the timer at 0 and does the closing work once, until isMaxEnergyUpdated is cleared.
void EnergyManager::Update() {
    // A fetched configuration may store another maximum while the game runs.
    MaxEnergy = ReadMaxEnergy(false);
    const double interval = EnergyRechargeIntervalInSeconds;
    if (_energyCount < MaxEnergy) {
        // A maximum raised over a full count: the stopped timer runs again.
        if (_isStopTimer) LeaveMaximum();
        // Unscaled: a game paused at time scale 0 regenerates like a closed one.
        _timeSinceLastRecharge += engine::Time::unscaledDeltaTime();
        if (_timeSinceLastRecharge >= interval) {
            // A long frame can cover several intervals: 650 s at an interval of 300 s credits 2
            // points and leaves 50 s on the timer.
            const int points = platform::SaturatingToInt(_timeSinceLastRecharge / interval);
            RefillEnergyIfNeeded(points, false);
            _timeSinceLastRecharge -= points * interval;
            if (_energyCount >= MaxEnergy) StopTimer();
        }
        if (waitTutorial) _timeSinceLastRecharge = 0;
        UpdateEnergyText();
        return;
    }
    _timeSinceLastRecharge = 0;
    if (isMaxEnergyUpdated) return;
    UpdateEnergyText();
    isMaxEnergyUpdated = true;
    SetActiveGO(_energyText ? _energyText->gameObject() : nullptr, false);
    SetActiveGO(_addEnergyButton.get(), false);
    StopTimer();
}

// The time already waited stays in memory during a pause, so the present moment is stored without
// subtracting it, and resuming adds only the time spent paused.
void EnergyManager::OnApplicationPause(bool paused) {
    if (!isStarted) return;
    if (paused)
        SaveDate(0);
    else
        CheckDataTimePassed();
}

void EnergyManager::OnApplicationQuit() {
    // Before the first frame the stored moment still holds the time closed; keep it.
    if (isStarted) SaveDate(_timeSinceLastRecharge);
}

void EnergyManager::StopTimer() {
    ShowTimer(false);
    _isStopTimer = true;
    SaveDate(0);
}

// Stores the count, the moment and the stopped flag together. The argument moves the moment back,
// so that time already waited is counted from it at the next start.
void EnergyManager::SaveDate(double minusSeconds) {
    engine::Prefs::SetInt(EnergyCountKey, _energyCount);
    const int back = platform::SaturatingToInt(std::round(minusSeconds));
    currentDate = platform::LocalClock::Now() - std::chrono::seconds(back);
    engine::Prefs::SetString(kSavedDateKey, platform::FormatGeneralDateTime(currentDate));
    engine::Prefs::SetInt(kStopTimerKey, _isStopTimer ? 1 : 0);
}

// Credits the time since the saved moment, at start and on return from a pause. A full count only
// stops the timer; a missing, unreadable or far-off moment restarts it without credit.
void EnergyManager::CheckDataTimePassed() {
    if (_energyCount >= MaxEnergy) {
        StopTimer();
        return;
    }
    currentDate = platform::LocalClock::Now();
    // Stopped below the maximum: the maximum rose after the moment was stored with a full count,
    // so the time since that moment counts.
    _isStopTimer = false;
    const std::optional<platform::LocalTime> saved = ReadSavedDate();
    if (!saved) {
        ResetTimer();
        engine::Log::Debug(debugClassName,
                           "CheckDataTimePassed: no saved moment; the timer starts now");
        return;
    }
    const double elapsed = platform::LocalClock::ElapsedSeconds(*saved, currentDate);
    // The absolute value also rejects a moment far in the future, as after a clock that ran ahead
    // was put right.
    if (std::abs(elapsed) > kFarthestMomentSeconds) {
        engine::Log::Warning(debugClassName, "savedDate ", platform::FormatGeneralDateTime(*saved),
                             " is more than a year from now; the timer starts again from now");
        ResetTimer();
        return;
    }
    const double interval = EnergyRechargeIntervalInSeconds;
    // Splits the time into points and a remainder: 650 s at an interval of 300 s gives 2 points
    // and 50 s. The remainder is added to the timer because a resumed game may already hold part
    // of an interval.
    double rest = elapsed;
    int points = 0;
    if (rest >= interval) {
        points = platform::SaturatingToInt(rest / interval);
        RefillEnergyIfNeeded(points, false);
        rest -= points * interval;
    }
    _timeSinceLastRecharge += rest;
    // The points and the moment they are counted to are stored together, so a game that ends
    // without its quit is never credited the same time twice.
    SaveDate(_timeSinceLastRecharge);
    engine::Log::Debug(debugClassName, "CheckDataTimePassed: ", platform::SaturatingToInt(elapsed),
                       " s since ", platform::FormatGeneralDateTime(*saved), ", ", points,
                       " points credited, energy ", _energyCount, "/", MaxEnergy, ", timer ",
                       platform::SaturatingToInt(_timeSinceLastRecharge), " s");
}

}  // namespace lastwall
