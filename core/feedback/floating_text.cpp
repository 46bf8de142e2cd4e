/*
 * Fills one label with a message and colour, and sizes it from the font size that Awake recorded.
 */
#include "core/feedback/floating_text.h"

#include "engine/ui/text.h"

namespace lastwall {

void FloatingText::Awake() {
    if (floatingText) templateFontSize_ = floatingText->fontSize;
}

void FloatingText::SetText(const std::string& text, engine::Color color) {
    if (!floatingText) return;
    floatingText->color = color;
    floatingText->SetText(text);
}

void FloatingText::SetText(const std::string& text, engine::Color color, engine::Vec2 worldPos,
                           int _fontSize) {
    SetText(text, color);
    // Added to the recorded size, not the current one, so a reused copy does not grow: 20 plus 4
    // stays 24.
    if (floatingText) floatingText->fontSize = templateFontSize_ + _fontSize;
    currentPos = worldPos;
}

}  // namespace lastwall
