#pragma once

#include <array>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

// A label in the game's one font. `fontSize` is in canvas units; the text is laid out in its
// rectangle by `alignment`: lines break between words (never inside one) to fit the rectangle's
// width unless wrapping is off, and a text that still does not fit (a word wider than the
// rectangle, or more lines than its height holds) is drawn smaller, down to `minFontSize`.
class TextGraphic : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool shrinkToFit = true;
    int minFontSize = 10;
    // A rim of `outlineColor` around the letters, `outlineWidth` canvas units wide (0: none),
    // so a label reads over any picture behind it.
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;

    void Populate(UiDrawContext& context) const override;
    // How the text lies in its rectangle as its canvas maps it to the screen now.
    TextLayout Layout() const;

protected:
    // What is drawn for the text.
    virtual std::string Shown() const { return text_; }

private:
    // The layout for a box with these screen corners (top left, top right, bottom right,
    // bottom left), kept until the text, the sizes or the box change.
    const TextLayout& LayoutFor(const std::array<Vec2, 4>& corners) const;

    std::string text_;
    mutable TextFit laidOutFit_;
    mutable std::string laidOutText_;
    mutable TextLayout layout_;
    mutable bool laidOut_ = false;
};

// A plain text label.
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
