/*
 * Forwards a component's calls to its owner and to the current Runtime. Routines and delayed calls
 * are kept by the runtime's scheduler, with this component passed as the key, while enabled
 * changes are reported to the object registry. Those calls therefore need a current Runtime.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

Component::~Component() = default;

int detail::NewComponentTypeId() {
    static std::atomic<int> next{0};
    // Relaxed order is enough, since the numbers only have to be distinct. They start at 0, which
    // leaves -1 free to mean no type yet.
    return next.fetch_add(1, std::memory_order_relaxed);
}

const std::string& Component::name() const {
    return owner_->name();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same state again returns early, so the registry hears of real changes only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Runtime::Current().registry().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Runtime::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) {
    Runtime::Current().routines().Stop(this, routine);
}

void Component::StopAllCoroutines() {
    Runtime::Current().routines().StopAll(this);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    Runtime::Current().routines().AddInvoke(this, name, delay, 0, false, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> call) {
    Runtime::Current().routines().AddInvoke(this, name, delay, rate, true, std::move(call));
}

void Component::CancelInvoke() {
    // A null name selects the calls regardless of name; the overload below passes the address of
    // one.
    Runtime::Current().routines().CancelInvokes(this, nullptr);
}

void Component::CancelInvoke(const std::string& name) {
    Runtime::Current().routines().CancelInvokes(this, &name);
}

bool Component::IsInvoking() const {
    return Runtime::Current().routines().HasInvoke(this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    return Runtime::Current().routines().HasInvoke(this, &name);
}

}  // namespace engine
