#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace lastwall {

// The settings switch between joystick and one-touch control of the hero in battle.
class ControlButtonSet : public engine::Component {
public:
    engine::Handle<engine::GameObject> checkBoxIcon2;
    engine::Handle<engine::GameObject> JoystickPanelGuide;
    engine::Handle<engine::GameObject> OneTouchPanelGuide;
    engine::Handle<engine::GameObject> text_joustic;
    // The scene's joystick, where there is one.
    engine::Handle<engine::GameObject> JoysticObj;
    engine::Handle<engine::Button> button;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnClickButton();

private:
    void ShowMode();
};

}  // namespace lastwall
