#include "core/shell/fps_display.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/overlay.h"
#include "platform/text/number_text.h"

namespace lastwall {

void FPSDisplay::Start() {
    // The reloaded start scene makes a new display; the one from the first load already
    // draws, so the newcomer goes.
    for (FPSDisplay* other : engine::FindObjectsOfType<FPSDisplay>(true))
        if (other != this && other->Instance == other) {
            engine::Destroy(gameObject());
            return;
        }
    engine::DontDestroyOnLoad(gameObject());
    Instance = this;
    engine::Screen::SetResolution(static_cast<int>(resolution.x), static_cast<int>(resolution.y));
    engine::Application::SetTargetFrameRate(setFPS);
}

void FPSDisplay::Update() {
    deltaTime = Smooth(deltaTime, engine::Time::unscaledDeltaTime());
    if (showInfor) DrawOverlay(deltaTime);
}

std::string FPSDisplay::FrameText(float deltaTime) {
    // A steady frame time (every headless frame) gives the same text frame after frame.
    static float lastTime = -1;
    static std::string lastText;
    if (deltaTime == lastTime) return lastText;
    double fps = deltaTime > 0 ? 1.0 / deltaTime : 0;
    lastText = platform::FormatFixed(deltaTime * 1000.0, 1) + " ms (" +
               platform::FormatFixed(fps, 0) + " fps)";
    lastTime = deltaTime;
    return lastText;
}

void FPSDisplay::DrawOverlay(float deltaTime) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::OverlayStyle style;
    style.fontSize = h / 50;
    style.textColor = {0, 0, 0.5f, 1};
    style.alignment = engine::TextAnchor::UpperLeft;
    const float lineHeight = static_cast<float>(h) / 50 * 2;
    // The dark blue text would vanish on the dark scenes: a pale plate under both labels.
    const float size = static_cast<float>(style.fontSize);
    engine::Overlay::Fill({0, 0, 250 + size * 5, size * 1.4f}, {1, 1, 1, 0.75f});
    engine::Overlay::Label({0, 0, 250, lineHeight}, FrameText(deltaTime), style);
    engine::Overlay::Label({250, 0, static_cast<float>(w) - 250, lineHeight},
                           std::to_string(w) + "x" + std::to_string(h), style);
}

}  // namespace lastwall
