#pragma once

#include <algorithm>
#include <vector>

#include "battle/state/i_listener.h"
#include "core/profile/profile_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

// The battle manager of the defence scene; there is none outside it. It holds the battle state
// and the listeners of the battle's events.
class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> Instance;
    std::vector<IListener*> listeners;
    float lastSpawnItemTime = 0;

    GameState State() const { return state_; }
    void State(GameState state) { state_ = state; }

    void Awake() override { Instance = this; }
    void AddListener(IListener* listener) {
        if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
            listeners.push_back(listener);
    }
    void RemoveListener(IListener* listener) {
        auto it = std::find(listeners.begin(), listeners.end(), listener);
        if (it != listeners.end()) listeners.erase(it);
    }

private:
    GameState state_ = GameState::Menu;
};

}  // namespace lastwall
