/*
 * Turns the safe rectangle from pixels into fractions of the screen and uses them as the panel's
 * anchors. This happens once at Start; after a change of screen size or safe area, UpdateSafeArea
 * has to be called again.
 */
#include "core/shell/safe_area.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace lastwall {

void SafeArea::UpdateSafeArea() {
    auto* panel = GetComponent<engine::RectTransform>();
    if (!panel) {
        engine::Log::Error("SafeArea: '", name(), "' has no rect transform");
        return;
    }
    engine::Rect area = engine::Screen::safeArea();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    engine::Log::Debug("SafeArea: Screen.safeArea=(x:", area.x, ", y:", area.y,
                       ", width:", area.width, ", height:", area.height, ")");
    engine::Log::Debug("SafeArea: Screen.width=", w);
    engine::Log::Debug("SafeArea: Screen.height=", h);
    // On a 1000x2000 screen, an area at (0, 100) of 1000x1800 gives anchors (0, 0.05) and (1,
    // 0.95). Width and height were made float above so that no division is cut to whole numbers.
    engine::Vec2 anchorMin{area.x / w, area.y / h};
    engine::Vec2 anchorMax{(area.x + area.width) / w, (area.y + area.height) / h};
    engine::Log::Debug("SafeArea: anchorMin=(", anchorMin.x, ", ", anchorMin.y, ")");
    engine::Log::Debug("SafeArea: anchorMax=(", anchorMax.x, ", ", anchorMax.y, ")");
    panel->SetAnchorMin(anchorMin);
    panel->SetAnchorMax(anchorMax);
}

void SafeAreaEmulation::Awake() {
    engine::Destroy(gameObject());
}

}  // namespace lastwall
