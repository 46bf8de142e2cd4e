#pragma once

#include "core/profile/profile_enums.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lastwall {

// Pans the battle view sideways by dragging, within world limits for the view's edges, while the
// level is played; the camera eases towards its target every frame. A drag begins only from a
// press nothing else takes (no UI element, no pressable collider under it) and only when the
// limits leave the view room to move. Positions are the camera's own, relative to the rig the
// scene lowers at the level start, which never moves sideways.
class CameraController : public engine::Component {
public:
    float limitLeft = -6;
    float limitRight = 1000;
    float moveSpeed = 2;
    float distanceScale = 1;
    float beginX = 0;
    float beginCamreaPosX = 0;
    bool isDragging = false;
    engine::Vec3 target{-1, 0, 0};
    bool allowWorking = false;

    void Start() override;
    void Update() override;

    // The level's state: the battle's, else the room's, else None.
    static GameState GetState();
    // Half the view's width in world units; 0 without a camera or screen.
    float CameraHalfWidth() const;
    // `x` held so the view's edges stay within the limits (the left one wins).
    float ClampX(float x) const;

private:
    engine::Routine FirstFrame();
    void Drag();
    // Whether the press of this frame is free for the camera.
    bool PressIsFree() const;
};

}  // namespace lastwall
