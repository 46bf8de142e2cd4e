#pragma once

#include "battle/state/i_listener.h"
#include "battle/weapons/i_get_touch_event.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/contact_handlers.h"
#include "platform/json/enum_names.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace lastwall {

enum class GAMEPLAYSTATE : int { CAN_SHOOT = 0, CHOISE_AFFECT_ZONE = 1, PAUSE_GAME = 2 };
LASTWALL_ENUM_NAMES(GAMEPLAYSTATE, CAN_SHOOT, CHOISE_AFFECT_ZONE, PAUSE_GAME)

// The battle's touch layer: a collider over the field. A press aims and fires the active hero at
// the touched point (a little above the finger) and, in touch mode, sends the hero gliding to
// the touched height; holding keeps firing and following. Presses while the battle is paused or
// over only start the hint timer.
class MovingPlayerBtnUI : public engine::Component,
                          public IListener,
                          public IGetTouchEvent,
                          public engine::IMouseHandler {
public:
    // A press this long (seconds) counts as a long hold.
    static constexpr float kLongHold = 0.5f;

    GAMEPLAYSTATE gpState = GAMEPLAYSTATE::CAN_SHOOT;
    // The aim marker, hidden until the first battle's lesson shows it.
    engine::Transform* aimTarget = nullptr;
    engine::GameObject* HelperTouch_Aim = nullptr;
    engine::GameObject* HelperMove_Aim = nullptr;
    float helperDelay = 3;
    // Screen pixels added to the movement target's height.
    float ScreenAspectRatioParameter = 0;
    bool isHoldedButton = false;
    bool islongHoldButton = false;
    engine::Vec2 inputMousePosWorld;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void TouchEvent() override { PressDown(); }
    void PressDown();
    void PressUp();
    void Drag();
    void StartHoldTouch();
    void HideAim();
    void MovePoint();

    void IPlay() override { gpState = GAMEPLAYSTATE::CAN_SHOOT; }
    void IUnPause(float) override { gpState = GAMEPLAYSTATE::CAN_SHOOT; }
    void ISuccess() override { gpState = GAMEPLAYSTATE::PAUSE_GAME; }
    void IPause() override { gpState = GAMEPLAYSTATE::PAUSE_GAME; }
    void IGameOver() override { gpState = GAMEPLAYSTATE::PAUSE_GAME; }

    // The touch area's bindings: press, drag every frame while held, release.
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // The movement offset in screen pixels for a screen `height` pixels high.
    static float ScreenAspectRatio(float height);

private:
    void HideHelpers();
    float pressTime_ = 0;
};

}  // namespace lastwall
