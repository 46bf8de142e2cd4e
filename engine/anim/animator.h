#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class GameObject;

// A call made when a state's playback passes a point: `function` goes to the animation event
// receivers on the animator's object, once each time the point is passed.
struct AnimatorEvent {
    float normalizedTime = 0;  // 0 at the start of the state, 1 at its end
    std::string function;
};

// One state of an animator: a named animation of a fixed length. A state that does not loop
// moves on to `next` (when set) once its length has played. `animate`, when set, poses the
// object each frame from the state's normalised time (0 at the start, 1 at the end).
struct AnimatorState {
    std::string name;
    float length = 1;
    bool loop = false;
    std::string next;
    std::function<void(GameObject&, float normalizedTime)> animate;
    std::vector<AnimatorEvent> events;
};

// Moves from `from` (empty: from any state) to `to` when `trigger` is set.
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

// The states and transitions of an animator, shared by every animator that uses them.
// The first state added is the default one.
class AnimatorController {
public:
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddTransition(std::string from, std::string trigger, std::string to);

    const AnimatorState* FindState(std::string_view name) const;
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
};

struct AnimatorStateInfo {
    std::string name;
    float length = 0;
    // Loops played so far plus the fraction of the current one.
    float normalizedTime = 0;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Plays the states of a controller. Triggers stay set until a transition uses them (setting one
// again has no further effect); transitions and time are evaluated after the frame's per-frame
// callbacks, so a trigger set in Update changes the state later in the same frame. Re-enabling
// the animator starts again from the default state with no triggers set. A state's events fire
// as its time passes them: a looping state once per loop, a one-shot state once, including an
// event at the very time the state was entered at.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Jumps to a state at once.
    void Play(const std::string& stateName, float normalizedTime = 0);

    // Layer 0 is the only layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;

    void OnEnable() override;
    void LateUpdate() override;
    // Advances by `deltaTime` seconds: triggers first, then time, then the end of a state.
    void Advance(float deltaTime);

private:
    void Enter(const AnimatorState* state, float time = 0);
    void Pose();
    // Fires the events of the current state between the times `from` and `to` (seconds).
    // False when a handler changed the state or turned the animator off.
    bool FireEvents(float from, float to);

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* current_ = nullptr;
    float time_ = 0;
    // The state was just entered: an event at its start time has not fired yet.
    bool atEntry_ = false;
    // Counts entries into states, so event delivery notices a handler restarting the state.
    int entries_ = 0;
    std::vector<std::string> triggers_;
};

}  // namespace engine
