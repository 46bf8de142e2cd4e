/*
 * Answers the back key and edge swipes with one confirmation window, whose buttons close it or
 * minimise the game. Update polls the input once the start delay is over, and SwipeCheck reduces
 * touch or mouse to a begin and an end. HandleTouch then judges the stroke at its end from the
 * stored start point, using the thresholds that Awake derived from the screen.
 */
#include "services/device/android_buttons_handler.h"

#include <cmath>

#include "core/analytics/analytics_manager.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "platform/services/alert_dialog.h"

namespace lastwall {

void AndroidButtonsHandler::Awake() {
    // Both axes use 0.4 of half the screen height in place of the header's 50: a height of 1920
    // gives 0.4 * 960 = 384 pixels.
    swipeThresholdX = 0.4f * static_cast<float>(engine::Screen::height() / 2);
    swipeThresholdY = swipeThresholdX;
    if (but_confirmMinimizeApp)
        but_confirmMinimizeApp->onClick.AddListener([this] { ButMinimizeApp(); });
    if (but_closeWin) but_closeWin->onClick.AddListener([this] { ButCloseWin(); });
    if (confirmMinimizeApp) confirmMinimizeApp->SetActive(false);
}

void AndroidButtonsHandler::Start() {
    // Kept for the minimise event; a later scene change does not update it.
    currentSceneName = engine::SceneManager::GetActiveScene().name;
    engine::Log::Debug("AndroidButtonsHandler:: currentSceneName=", currentSceneName);
    StartCoroutine(WaitBeforeCheck());
}

engine::Routine AndroidButtonsHandler::WaitBeforeCheck() {
    co_await engine::WaitForSeconds{20};
    canCheck = true;
}

void AndroidButtonsHandler::Update() {
    if (canCheck && !PlayerProfile::StopWatchExitSwipe) SwipeCheck();
}

void AndroidButtonsHandler::SwipeCheck() {
    // An alert dialog is modal: nothing under it answers the back key.
    if (engine::Input::GetKeyDown(engine::kBackKey) && platform::AlertDialog::OpenCount() == 0)
        ShowConfirmMinimizeApp();
    // While a finger is down the mouse is not read, so a touch that also reports as a mouse button
    // is handled once.
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        HandleTouch(touch.phase, touch.position);
        return;
    }
    const engine::Vec3 mouse = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        HandleTouch(engine::TouchPhase::Began, {mouse.x, mouse.y});
    } else if (engine::Input::GetMouseButtonUp(0)) {
        HandleTouch(engine::TouchPhase::Ended, {mouse.x, mouse.y});
    }
}

void AndroidButtonsHandler::HandleTouch(engine::TouchPhase phase, engine::Vec2 position) {
    if (phase == engine::TouchPhase::Began) {
        startTouchPosition = position;
        stopTouch = false;
        return;
    }
    // Phases between begin and end change nothing: only the two end points count, not the path.
    if (phase != engine::TouchPhase::Ended) return;
    currentPosition = position;
    if (stopTouch) return;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const float halfWidth = static_cast<float>(engine::Screen::width() / 2);
    const float halfHeight = static_cast<float>(engine::Screen::height() / 2);
    const engine::Vec2 start = startTouchPosition;
    const float dy = position.y - start.y;
    const float dx = position.x - start.x;

    // On a 1080 x 1920 screen a vertical stroke must start within 108 pixels of x = 540, and with
    // y below 192 or above 1728. It must travel more than 384 pixels, in either direction.
    if (std::fabs(dy) > swipeThresholdY &&
        std::fabs(start.x - halfWidth) < verticalCenterThreshold * width) {
        if (start.y > (1 - horizontalCenterThreshold) * height ||
            start.y < horizontalCenterThreshold * height) {
            stopTouch = true;
            engine::Log::Debug("AndroidButtonsHandler:: swipe ", dy > 0 ? "up" : "down");
            ShowConfirmMinimizeApp();
        }
        // A long vertical stroke from the centre column ends here even when it began outside the
        // edge bands, so it is not tried again as a horizontal one.
        return;
    }
    // The same test for the side edges: on 1080 x 1920 the start lies within 192 pixels of y =
    // 960, with x below 108 or above 972.
    if (std::fabs(dx) > swipeThresholdX &&
        std::fabs(start.y - halfHeight) < horizontalCenterThreshold * height) {
        if (start.x > (1 - verticalCenterThreshold) * width ||
            start.x < verticalCenterThreshold * width) {
            stopTouch = true;
            engine::Log::Debug("AndroidButtonsHandler:: swipe ", dx > 0 ? "right" : "left");
            ShowConfirmMinimizeApp();
        }
    }
}

void AndroidButtonsHandler::ShowConfirmMinimizeApp() {
    if (confirmMinimizeApp) confirmMinimizeApp->SetActive(true);
}

void AndroidButtonsHandler::ButCloseWin() {
    SoundManager::Click();
    if (confirmMinimizeApp) confirmMinimizeApp->SetActive(false);
}

void AndroidButtonsHandler::ButMinimizeApp() {
    SoundManager::Click();
    // The system may end a game it has sent to the background without another word.
    PlayerProfile::SavePendingNow();
    engine::Application::MinimizeWindow();
    AnalyticsManager::MyCustomEvent(A_C_E::qn0_MinimizeGame,
                                    {{A_C_P::qn_currentSceneName, currentSceneName}},
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
}

}  // namespace lastwall
