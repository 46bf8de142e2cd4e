/*
 * Derives screenWidthInWorldUnits from the main camera as orthographicSize times width over
 * height: size 5 on a 2000 by 1000 screen gives 10.
 */
#include "core/profile/player_profile.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace lastwall {

void PlayerProfile::SetScreenSize() {
    const engine::Camera* camera = engine::Camera::main();
    const int height = engine::Screen::height();
    // Rules out a null camera and a division by zero; the earlier width then stays in use.
    if (!camera || height <= 0) {
        engine::Log::Warning(
            "PlayerProfile::SetScreenSize:: no main camera or no screen; the "
            "screen width in world units stays ",
            screenWidthInWorldUnits);
        return;
    }
    screenWidthInWorldUnits = camera->orthographicSize / static_cast<float>(height) *
                              static_cast<float>(engine::Screen::width());
}

}  // namespace lastwall
