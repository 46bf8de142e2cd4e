#pragma once

#include "core/locale/localized_label.h"
#include "engine/ui/text.h"

namespace lastwall {

// Shows a localised text on the styled text label of its object, markup and all.
class LocalizedRichText : public LocalizedLabel<engine::StyledText> {
public:
    engine::StyledText* text2() const { return label_; }

    void Localize(std::optional<std::string> newKey = std::nullopt) override;
};

}  // namespace lastwall
