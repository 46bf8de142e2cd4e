#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class TextGraphic;

// A one-line text the player types into once it is clicked. Return (or clicking elsewhere)
// ends the edit; Backspace deletes the last letter. Typed text comes from Input::inputString.
class InputField : public Selectable, public IPointerClickHandler {
public:
    TextGraphic* textComponent = nullptr;
    // Shown while the text is empty.
    Graphic* placeholder = nullptr;
    // Most letters kept (0: no limit).
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void Update() override;
    void ArrangeLayout() override;
    void OnDisable() override;

private:
    std::string Limit(std::string text) const;
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
