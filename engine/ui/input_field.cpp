/*
 * Edits a line of text from the characters typed each frame while the field has focus. Update
 * builds the new text, SetText cuts it to the limit and reports a change, and ArrangeLayout shows
 * it with a blinking caret. Activation selects the object in the event system, and Update ends the
 * edit once something else is selected.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Counts UTF-8 lead bytes only; a two-byte letter counts as 1.
size_t LetterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void DropLastLetter(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

std::string InputField::Limit(std::string text) const {
    if (characterLimit <= 0) return text;
    while (LetterCount(text) > static_cast<size_t>(characterLimit)) DropLastLetter(text);
    return text;
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Limit(std::move(text));
}

void InputField::SetText(std::string text) {
    text = Limit(std::move(text));
    // Update calls this each focused frame, so unchanged text must not raise the event.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again does not end the
    // edit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject() != gameObject()) {
        DeactivateInputField();
        return;
    }
    std::string next = text_ + Input::inputString();
    if (Input::GetKeyDown(KeyCode::Backspace)) DropLastLetter(next);
    SetText(next);
    // Comes after SetText so that onEndEdit carries this frame's characters.
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::ArrangeLayout() {
    Selectable::ArrangeLayout();
    if (textComponent) {
        // Even half seconds show the caret: 1.2 s gives 2 and shows it, 1.7 s gives 3 and hides
        // it.
        bool caret = focused_ && static_cast<int>(Time::unscaledTime() * 2) % 2 == 0;
        textComponent->SetText(caret ? text_ + "|" : text_);
    }
    if (placeholder) placeholder->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine
