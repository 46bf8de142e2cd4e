// The energy bar, the buy window and the typewriter of the energy module.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/locale/code_points.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/json/enum_names.h"
#include "services/energy/energy_manager.h"

namespace lastwall {

namespace {
// Accepts null, so the result of a failed search can be passed straight in and gives a null
// component.
template <class T>
T* ComponentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

// A label the scene lacks is skipped, which lets callers update both sets of labels without
// checking which exist.
void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetSlider(const engine::Handle<engine::Slider>& slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

// A bubble the scene lacks counts as shown, so no rule keeps firing for it.
bool IsShown(const engine::Handle<engine::GameObject>& bubble) {
    return !bubble || bubble->activeSelf();
}
}  // namespace

// Finds the interface objects by name and puts them in their starting state; Awake calls it before
// anything is drawn. A name that is not found costs a warning and leaves an empty handle, which
// the setters here tolerate. The window ends up hidden, while the panel stays active until Awake
// hides it.
void EnergyManager::FindInterface() {
    SetActiveGO(_winBuyEnergy.get(), true);
    SetActiveGO(_panelEnergy.get(), true);
    engine::GameObject* window = _winBuyEnergy.get();
    engine::GameObject* own = gameObject();
    auto find = [this](engine::GameObject* parent, const char* name) {
        engine::GameObject* found = FindObjectInHierarchy(parent, name);
        if (!found) engine::Log::Warning(debugClassName, "no object \"", name, "\" found");
        return found;
    };

    _energyText2 = ComponentOf<engine::Text>(find(window, "_energyText2"));
    _panelTimer2 = find(window, "_panelTimer2");
    _textEnergyBubble0 = find(window, "_textEnergyBubble0");
    _textEnergyBubble1 = find(window, "_textEnergyBubble1");
    _textEnergyBubble2 = find(window, "_textEnergyBubble2");
    for (auto* bubble : {&_textEnergyBubble0, &_textEnergyBubble1, &_textEnergyBubble2})
        SetActiveGO(bubble->get(), false);
    SetActiveGO(_panelTimer2.get(), false);
    // The window can be hidden before the remaining searches, because FindObjectInHierarchy does
    // not look at the active state.
    SetActiveGO(window, false);

    _energySlider = ComponentOf<engine::Slider>(find(own, "_energySlider"));
    _energySliderProgress = find(own, "Fill");
    SetSlider(_energySlider, 1);
    _energyText = ComponentOf<engine::Text>(find(own, "_energyText"));
    _addEnergyButton = find(own, "_addEnergyButton");
    SetActiveGO(_addEnergyButton.get(), !isWindowMode);

    // The window has its own bar and count label under the same names as the main ones, so the
    // parent passed to the search tells them apart.
    _energySlider33 = ComponentOf<engine::Slider>(find(window, "_energySlider"));
    _energySliderProgress33 = find(window, "Fill");
    SetSlider(_energySlider33, 1);
    _energyText33 = ComponentOf<engine::Text>(find(window, "_energyText33"));
    SetActiveGO(ObjectOf(_energyText33.get()), false);

    _energyCountText = ComponentOf<engine::Text>(find(own, "_energyCountText"));
    _energyCountText33 = ComponentOf<engine::Text>(find(window, "_energyCountText"));
}

// Gives minutes and seconds, as in 754.9 s to "12:34". The sign is dropped, and a value that is
// not finite reads "00:00".
std::string EnergyManager::FormatRemaining(double seconds) {
    // Rounding to milliseconds before cutting to seconds absorbs floating-point error: 299.99999 s
    // becomes 300000 ms and shows "05:00", not "04:59".
    const long long milliseconds =
        std::isfinite(seconds) ? std::llabs(std::llround(seconds * 1000)) : 0;
    const long long whole = milliseconds / 1000;
    // Both parts are kept below 60, so the text is five characters and fits.
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60 % 60, whole % 60);
    return text;
}

// Redraws the count, the time left and both bars, and in window mode chooses the bubble that
// matches the count. Update calls it every frame below the maximum, so it has to be cheap to
// repeat: a bubble already shown is not raised again.
void EnergyManager::UpdateEnergyText() {
    MaxEnergy = ReadMaxEnergy(false);
    const std::string count = std::to_string(_energyCount) + "/" + std::to_string(MaxEnergy);
    SetLabel(_energyCountText, count);
    SetLabel(_energyCountText33, count);
    const std::string remaining =
        FormatRemaining(EnergyRechargeIntervalInSeconds - _timeSinceLastRecharge);
    if (!isWindowMode) {
        SetLabel(_energyText, remaining);
    } else {
        SetLabel(_energyText2, remaining);
        SetLabel(_energyText33, remaining);
        // The IsShown tests make each bubble fire once per change of state, since ShowBubble also
        // raises OnGetFirstEnergy. CloseWindow turns window mode off, so later calls take the
        // other branch.
        if (_energyCount == MaxEnergy && !IsShown(_textEnergyBubble2)) {
            // A purchase that filled the energy keeps the waiting start for the reward's claim.
            CloseWindow(false, _flag_toDoAfter);
            ShowBubble(_textEnergyBubble2);
        } else if (_energyCount == 0 && !IsShown(_textEnergyBubble0)) {
            ShowBubble(_textEnergyBubble0);
        } else if (_energyCount >= 1 && _energyCount < MaxEnergy && !IsShown(_textEnergyBubble1)) {
            ShowBubble(_textEnergyBubble1);
        }
    }
    // The bar fills while the label counts down: 75 s into an interval of 300 s gives 0.25 here
    // and "03:45" on the label.
    const auto progress =
        static_cast<float>(_timeSinceLastRecharge / EnergyRechargeIntervalInSeconds);
    SetSlider(_energySlider, progress);
    SetSlider(_energySlider33, progress);
}

void EnergyManager::ShowBubble(engine::Handle<engine::GameObject>& shown) {
    // Bubbles are told apart by the address of their handle, so the argument has to be one of
    // these three members and not a copy.
    for (auto* bubble : {&_textEnergyBubble0, &_textEnergyBubble1, &_textEnergyBubble2})
        if (bubble != &shown) SetActiveGO(bubble->get(), false);
    SetActiveGO(shown.get(), true);
    OnGetFirstEnergy.Raise(_energyCount, 0, 0);
}

// Shows or hides the parts that only make sense while energy regenerates. In window mode the main
// button and timer label are left as they are.
void EnergyManager::ShowTimer(bool _act) {
    SetActiveGO(_energySliderProgress.get(), _act);
    SetActiveGO(_energySliderProgress33.get(), _act);
    if (!isWindowMode) {
        SetActiveGO(_addEnergyButton.get(), _act);
        SetActiveGO(ObjectOf(_energyText.get()), _act);
    }
    SetActiveGO(ObjectOf(_energyText2.get()), _act);
    SetActiveGO(_panelTimer2.get(), _act);
}

// Opening by the button clears the pending action, so closing the window starts nothing.
// ShowEnergyDialog keeps the action that UseEnergy has just stored.
void EnergyManager::But_OpenWinBuyEnergy() {
    IRewardGetter* client = rewardManagerClient();
    if (client) client->SoundClick();
    waitActionAfter = WAIT_ACTION_AFTER::NONE;
    if (client) client->CheckAndShowNextTutorial();
    ShowWinBuyEnergy();
}

void EnergyManager::ShowWinBuyEnergy() {
    if (_energyCount == MaxEnergy) {
        engine::Log::Debug(debugClassName, "ShowWinBuyEnergy: the energy is full; no window");
        return;
    }
    SetActiveGO(_winBuyEnergy.get(), true);
    SetActiveGO(_panelTimer2.get(), true);
    isWindowMode = true;
}

void EnergyManager::ShowEnergyDialog() {
    engine::Log::Debug(debugClassName,
                       "ShowEnergyDialog waitActionAfter=", platform::EnumName(waitActionAfter));
    ShowWinBuyEnergy();
}

void EnergyManager::But_CloseWinBuyEnergy(bool toDoAfter) {
    CloseWindow(toDoAfter, false);
}

// Window mode is switched off before the event is raised, so its listeners already find the window
// closed. The pending action is then cleared unless keepPending holds it for a later close.
void EnergyManager::CloseWindow(bool toDoAfter, bool keepPending) {
    SetActiveGO(_winBuyEnergy.get(), false);
    isWindowMode = false;
    if (toDoAfter && waitActionAfter != WAIT_ACTION_AFTER::NONE)
        OnStartLevelAndSpendEnergy.Raise(waitActionAfter);
    if (!keepPending) waitActionAfter = WAIT_ACTION_AFTER::NONE;
}

// With full energy the window closes, and the pending action runs if _flag_toDoAfter is set. Below
// the maximum a flagged pending action also closes it and runs. With nothing pending, an active
// request shows the window after half a second.
engine::Routine EnergyManager::CheckAndShowWindow(bool active) {
    if (_winBuyEnergy && _energyCount >= MaxEnergy) {
        But_CloseWinBuyEnergy(_flag_toDoAfter);
    } else if (_flag_toDoAfter && waitActionAfter != WAIT_ACTION_AFTER::NONE) {
        But_CloseWinBuyEnergy(true);
    } else if (waitActionAfter == WAIT_ACTION_AFTER::NONE && active) {
        // The manager may be destroyed during the wait, so the routine goes on through a handle
        // that it tests afterwards.
        engine::Handle<EnergyManager> self(this);
        co_await engine::WaitForSeconds{0.5f};
        if (self) self->ShowWindow(true);
    }
}

void EnergyManager::ShowWindow(bool active) {
    SetActiveGO(_winBuyEnergy.get(), active);
}

void EnergyManager::ButtonSpendEnergySetActive(bool _set) {
    SetActiveGO(_buttonSpendEnergy.get(), _set);
}

// Takes null with a warning, so callers can pass handles of objects the scene may lack.
void EnergyManager::SetActiveGO(engine::GameObject* go, bool _act) {
    if (!go) {
        engine::Log::Warning(debugClassName, "SetActiveGO: no object to set ", _act);
        return;
    }
    engine::Log::Debug(debugClassName, "SetActiveGO ", go->name(), "=", _act);
    go->SetActive(_act);
}

// Tests all direct children before descending into them, so a direct child wins over a deeper
// object of the same name. The parent itself is not tested.
engine::GameObject* EnergyManager::FindObjectInHierarchy(engine::GameObject* parent,
                                                         const std::string& name) {
    if (!parent) return nullptr;
    const auto& children = parent->transform()->children();
    for (engine::Transform* child : children)
        if (child->gameObject()->name() == name) return child->gameObject();
    for (engine::Transform* child : children)
        if (engine::GameObject* found = FindObjectInHierarchy(child->gameObject(), name))
            return found;
    return nullptr;
}

// Takes the text the label holds, empties it and writes it back one code point at a time, pausing
// speedDialogue seconds after each. A null label ends it at once.
engine::Routine EnergyManager::TypeDialogue(engine::Text* label) {
    engine::Handle<engine::Text> target(label);
    if (!target) co_return;
    const std::string text = target->text();
    target->SetText("");
    int index = 0;
    for (size_t pos = 0; pos < text.size(); ++index) {
        // Steps by whole code points, so a character of several bytes never appears half written.
        const size_t length = CodePointLength(text, pos);
        target->SetText(target->text() + text.substr(pos, length));
        pos += length;
        // Raises the sound on every speedDialogueSound-th character, the first included: a value
        // of 3 sounds at 0, 3 and 6. A value of 0 makes fmod return NaN, so no sound is raised.
        if (std::fmod(static_cast<double>(index), speedDialogueSound) == 0)
            OnSpeedDialogueSoundEvent.Raise();
        co_await engine::WaitForSeconds{speedDialogue};
        // The label may have been destroyed during the wait.
        if (!target) co_return;
    }
}

}  // namespace lastwall
