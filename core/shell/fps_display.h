#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lastwall {

// The frame-time overlay; every copy stays for the whole run.
class FPSDisplay : public engine::Component {
public:
    float deltaTime = 0;
    FPSDisplay* Instance = nullptr;
    bool showInfor = true;
    engine::Vec2 resolution{1280, 720};
    int setFPS = 60;

    void Start() override;
    void Update() override;

    // "{0:0.0} ms ({1:0.} fps)" of a smoothed frame time.
    static std::string FrameText(float deltaTime);
    // Smooths the frame time: deltaTime += (unscaled frame time − deltaTime) × 0.1.
    static float Smooth(float deltaTime, float frameTime) {
        return deltaTime + (frameTime - deltaTime) * 0.1f;
    }
    // Draws the overlay of this frame.
    static void DrawOverlay(float deltaTime);
};

}  // namespace lastwall
