#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A label in the game's one font. `fontSize` is in canvas units; the text is laid out in its
// rectangle by `alignment`, wrapped at the rectangle's width unless wrapping is off.
class TextGraphic : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Shrink the text (down to half its size) until its lines fit the rectangle and no word is
    // broken in two.
    bool bestFit = false;

    void Populate(UiDrawContext& context) const override;

protected:
    // What is drawn for the text.
    virtual std::string Shown() const { return text_; }

private:
    std::string text_;
};

// A plain text label. Automatic sizing is off: the text keeps its font size.
class Text : public TextGraphic {};

// A styled text label: markup tags such as <b>, <color=#ff0000> or <size=30> are taken out of
// the drawn text (the label draws in its own colour and size); <br> breaks the line.
class StyledText : public TextGraphic {
public:
    bool richText = true;
    // The text as drawn.
    static std::string StripTags(const std::string& text);

protected:
    std::string Shown() const override { return richText ? StripTags(text()) : text(); }
};

}  // namespace engine
