/*
 * Runs a state machine that, on each late update, takes at most one triggered transition, moves
 * the time on, sends the events passed and poses the object. Every change of state goes through
 * Enter, which restarts the time and poses at once. Event handlers may change the state or disable
 * the component in the middle of a step, so FireEvents reports this and Advance stops there.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    // Growing the list can move the states, and an Animator points at its current one, so add
    // every state before handing the controller over.
    states_.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string trigger,
                                                      std::string to) {
    transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
    return *this;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    triggers_.clear();
    // The first state added is the starting one; without any, current_ is null and Advance does
    // nothing.
    Enter(controller_ && !controller_->states().empty() ? &controller_->states().front() : nullptr);
}

void Animator::SetTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase(triggers_, name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!state) {
        Log::Warning("Animator: no state \"", stateName, "\" on ", name());
        return;
    }
    Enter(state, normalizedTime * state->length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (!current_) return info;
    info.name = current_->name;
    info.length = current_->length;
    info.loop = current_->loop;
    // Not wrapped for loops: 3 seconds into a 2-second loop gives 1.5. A state without length
    // reads as finished.
    info.normalizedTime = current_->length > 0 ? time_ / current_->length : 1;
    return info;
}

void Animator::OnEnable() {
    triggers_.clear();
    Enter(controller_ && !controller_->states().empty() ? &controller_->states().front() : nullptr);
}

void Animator::LateUpdate() {
    Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float deltaTime) {
    if (!current_) return;
    for (auto& t : controller_->transitions()) {
        // An empty `from` matches every state, and the first match in the order added wins. A
        // trigger whose target is unknown stays set.
        if (!t.from.empty() && t.from != current_->name) continue;
        if (!IsTriggerSet(t.trigger)) continue;
        const AnimatorState* target = controller_->FindState(t.to);
        if (!target) continue;
        ResetTrigger(t.trigger);
        Enter(target);
        break;
    }
    float before = time_;
    time_ += deltaTime * speed;
    // On false, Enter has already posed the new state or the component is off, so posing here is
    // skipped.
    if (!FireEvents(before, time_)) return;
    if (!current_->loop && time_ >= current_->length && !current_->next.empty()) {
        // The excess carries over: at 1.2 seconds in a 1-second state, the next one starts 0.2
        // seconds in.
        float over = time_ - current_->length;
        if (const AnimatorState* next = controller_->FindState(current_->next)) {
            Enter(next);
            time_ = over;
            if (!FireEvents(0, over)) return;
        }
    }
    Pose();
}

bool Animator::FireEvents(float from, float to) {
    const AnimatorState* state = current_;
    // Counting entries also catches a handler that enters the same state again, which comparing
    // state pointers would miss.
    const int entry = entries_;
    bool inclusive = atEntry_;
    atEntry_ = false;
    if (state->events.empty() || state->length <= 0 || to < from || !gameObject()) return true;
    float a = from / state->length, b = to / state->length;
    if (!state->loop) b = std::min(b, 1.0f);
    std::vector<const AnimatorEvent*> byTime;
    for (auto& e : state->events) byTime.push_back(&e);
    // Events may be listed in any order; those at equal times keep their listed order.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](auto* x, auto* y) { return x->normalizedTime < y->normalizedTime; });
    // A pass is one loop; a one-shot state has one. Tiny loops in a long frame are capped.
    int firstPass = state->loop ? static_cast<int>(std::floor(a)) : 0;
    int lastPass = state->loop ? std::min(static_cast<int>(std::floor(b)), firstPass + 100) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimatorEvent* e : byTime) {
            float at = static_cast<float>(pass) + e->normalizedTime;
            // The start is excluded because the step before already sent it, except right after
            // Enter. A loop going from 0.9 to 1.1 sends an event at 0.95 in pass 0 and one at 0.05
            // in pass 1.
            if (at > b || at < a || (at == a && !inclusive)) continue;
            SendAnimationEvent(*gameObject(), e->function, "state \"" + state->name + "\"");
            if (entries_ != entry || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

void Animator::Enter(const AnimatorState* state, float time) {
    current_ = state;
    time_ = time;
    atEntry_ = true;
    ++entries_;
    Pose();
}

void Animator::Pose() {
    if (!current_ || !current_->animate || !gameObject()) return;
    float t = current_->length > 0 ? time_ / current_->length : 1;
    if (current_->loop)
        t -= static_cast<float>(static_cast<int>(t));
    else
        t = std::min(t, 1.0f);
    current_->animate(*gameObject(), t);
}

}  // namespace engine
