#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace lastwall {

class LocalizedText;

// The toast: shows the text of a localisation key for a few seconds. Not a singleton: users
// find it in the scene and keep it.
class PopupMessageManager : public engine::Component {
public:
    engine::Handle<engine::GameObject> popupWindow;
    engine::Text* textMessage = nullptr;
    LocalizedText* localizedText = nullptr;
    engine::Animator* animator = nullptr;
    std::string hideTriggerName = "PopupHide";

    void Awake() override;
    void Show(const std::string& message);

private:
    engine::Routine HidePopupAfterDelay();
    engine::Coroutine hiding_;
};

}  // namespace lastwall
