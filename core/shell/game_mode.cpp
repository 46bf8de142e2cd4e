/*
 * Keeps one object across scene loads that sets the frame rate, draws the smoothed frame time and
 * handles key presses made with left Control held. Two of those keys also load scene 0 again.
 */
#include "core/shell/game_mode.h"

#include "core/profile/player_profile.h"
#include "core/shell/fps_display.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "platform/text/number_text.h"

namespace lastwall {

void GameMode::Awake() {
    // A later copy destroys its own object and leaves Instance on the first one; otherwise each
    // copy would be kept across scene loads.
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void GameMode::Start() {
    engine::Application::SetTargetFrameRate(setFPS);
}

void GameMode::Update() {
    deltaTime = FPSDisplay::Smooth(deltaTime, engine::Time::unscaledDeltaTime());
    if (showInfor) FPSDisplay::DrawOverlay(deltaTime);

    using engine::Input;
    using engine::KeyCode;
    if (!Input::GetKey(KeyCode::LeftControl)) return;
    if (Input::GetKeyDown(KeyCode::U)) {
        PlayerProfile::LevelPass(999);
        engine::SceneManager::LoadScene(0);
    }
    if (Input::GetKeyDown(KeyCode::R)) ResetDATA();
    // Added as double because a sum such as 2147000000 + 999999 does not fit a 32-bit int.
    if (Input::GetKeyDown(KeyCode::G))
        PlayerProfile::SavedCoins(
            platform::SaturatingToInt(static_cast<double>(PlayerProfile::SavedCoins()) + 999999));
    if (Input::GetKeyDown(KeyCode::A)) PlayerProfile::LevelPass(999999);
}

void GameMode::ResetDATA() {
    engine::Prefs::DeleteAll();
    engine::SceneManager::LoadScene(0);
}

}  // namespace lastwall
