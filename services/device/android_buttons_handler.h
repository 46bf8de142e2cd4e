#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {
class Button;
}

namespace lastwall {

// The minimise guard. The back key (Escape, and the system back key that arrives as Escape) and
// swipes that start in the screen's edge bands would send the game to the background on a
// phone; the guard opens a confirmation window instead, whose confirm button minimises the game.
// It starts watching 20 s after its first frame and rests while a scroll list moves or an alert
// dialog is up. Positions are screen pixels, origin bottom left.
class AndroidButtonsHandler : public engine::Component {
public:
    engine::Vec2 startTouchPosition;
    engine::Vec2 currentPosition;
    bool stopTouch = false;
    float swipeThresholdX = 50;
    float swipeThresholdY = 50;
    float verticalCenterThreshold = 0.1f;
    float horizontalCenterThreshold = 0.1f;
    engine::Handle<engine::GameObject> confirmMinimizeApp;
    engine::Handle<engine::Button> but_confirmMinimizeApp;
    engine::Handle<engine::Button> but_closeWin;
    std::string currentSceneName;
    bool canCheck = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SwipeCheck();
    void HandleTouch(engine::TouchPhase phase, engine::Vec2 position);
    void ShowConfirmMinimizeApp();
    void ButCloseWin();
    void ButMinimizeApp();

private:
    engine::Routine WaitBeforeCheck();
};

}  // namespace lastwall
