#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace lastwall {

// The settings item that shows the version and a short device code and copies the code to the
// clipboard.
class CopyDeviceId : public engine::Component {
public:
    engine::Handle<engine::Text> textDeviceId;
    engine::Handle<engine::Text> versionText;
    std::string deviceID;
    // The "copied" mark.
    engine::Handle<engine::GameObject> checkBoxIcon;
    engine::Handle<engine::Button> button;

    void OnEnable() override;
    void Start() override;
    void OnButtonClick();

    // Every fourth character of the identifier, from the first.
    static std::string ShortCode(const std::string& identifier);

private:
    engine::Routine HideCheckBoxIcon();
};

}  // namespace lastwall
