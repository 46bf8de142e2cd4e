#pragma once

#include "core/locale/localized_label.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace lastwall {

// Shows a localised text on the text label of its object: fills the level-number placeholders,
// drops one leading "^" and can type the text in letter by letter.
class LocalizedText : public LocalizedLabel<engine::Text> {
public:
    // Type the text in letter by letter.
    bool slowTypeText = false;

    engine::Text* text() const { return label_; }

    void Localize(std::optional<std::string> newKey = std::nullopt) override;
    // Types the label's current text in again, one character per step.
    engine::Routine TypeDialogue();

protected:
    std::string EnableLogDetail() const override;

private:
    engine::Coroutine typing_;
};

}  // namespace lastwall
