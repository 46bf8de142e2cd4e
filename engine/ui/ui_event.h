#pragma once

#include <functional>

#include "engine/core/event.h"

namespace engine {

// The listener list of a widget (a button's click, a slider's change...). AddListener returns
// an id for RemoveListener; RemoveAllListeners empties the list. Listeners added or removed
// while the event runs take effect from the next run.
template <class... Args>
class UiEvent {
public:
    using Id = typename Event<Args...>::Id;

    Id AddListener(std::function<void(Args...)> listener) {
        return event_.Add(std::move(listener));
    }
    void RemoveListener(Id id) { event_.Remove(id); }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) const { event_.Raise(args...); }
    size_t listenerCount() const { return event_.HandlerCount(); }

private:
    Event<Args...> event_;
};

}  // namespace engine
