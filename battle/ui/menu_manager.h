#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace lastwall {

// The battle scene's menu manager, on the battle's menu canvas. Pooled floating texts are
// placed under it in every scene but the room scene.
class MenuManager : public engine::Component {
public:
    static inline engine::Handle<MenuManager> Instance;
    // The continue window offered after a defeat, and its countdown label.
    engine::Handle<engine::GameObject> preGameOverWindow;
    engine::Handle<engine::GameObject> countdownText;
    // The continue window's running countdown.
    engine::Coroutine preGameOverCountdown;

    void Awake() override { Instance = this; }

    // Stops the countdown and hides its label; the window stays open.
    void PauseCountdownPreGameOver();
    // Stops the countdown and closes the window.
    void ClosePreGameOver();
};

}  // namespace lastwall
