/*
 * Flips the control mode kept in the player profile and shows it in the settings. The profile is
 * the only record of the mode: a tap writes it there, and ShowMode then reads it back to set the
 * icon and the two guide panels.
 */
#include "home/settings/control_button_set.h"

#include "core/analytics/analytics_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "home/show_if_set.h"

namespace lastwall {

void ControlButtonSet::OnEnable() {
    ShowMode();
}

void ControlButtonSet::Start() {
    if (button) button->onClick.AddListener([this] { OnClickButton(); });
}

// The icon's active state stands for the mode last shown, so ShowMode runs only when the profile
// differs from it, not every frame.
void ControlButtonSet::Update() {
    // A change made elsewhere shows at once.
    if (checkBoxIcon2 && checkBoxIcon2->activeSelf() != PlayerProfile::IsControlByJoystick())
        ShowMode();
}

void ControlButtonSet::ShowMode() {
    const bool joystick = PlayerProfile::IsControlByJoystick();
    if (joystick) ShowIfSet(text_joustic, true);
    ShowIfSet(checkBoxIcon2, joystick);
    ShowIfSet(JoystickPanelGuide, joystick);
    ShowIfSet(OneTouchPanelGuide, !joystick);
}

void ControlButtonSet::OnClickButton() {
    const bool joystick = !PlayerProfile::IsControlByJoystick();
    engine::Log::Debug("ControlButtonSet:: IsControlByJoystick=", joystick);
    PlayerProfile::IsControlByJoystick(joystick);
    ShowIfSet(JoysticObj, joystick);
    ShowMode();
    AnalyticsManager::MyCustomEvent(A_C_E::qn14_SetControlMode, {},
                                    {T_A_D::deviceProfile, T_A_D::playerProfile});
}

}  // namespace lastwall
