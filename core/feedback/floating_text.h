#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Text;
}

namespace lastwall {

// One floating text: a coloured label that rises from a point (its template animates it).
class FloatingText : public engine::Component {
public:
    engine::Text* floatingText = nullptr;
    engine::Vec2 currentPos;

    void Awake() override;
    void SetText(const std::string& text, engine::Color color);
    // The label's size is the template's size plus `_fontSize`, on every showing.
    void SetText(const std::string& text, engine::Color color, engine::Vec2 worldPos,
                 int _fontSize);

private:
    int templateFontSize_ = 0;
};

// A floating text described as a record.
struct FloatingTextParameter {
    std::string message = "MESSAGE";
    engine::Vec2 localTextOffset{0, 1};
    engine::Color textColor{1, 0.92156863f, 0.015686275f, 1};
};

}  // namespace lastwall
