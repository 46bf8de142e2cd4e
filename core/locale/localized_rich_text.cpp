/*
 * Writes the translation to the label unchanged, once Prepare has found one.
 */
#include "core/locale/localized_rich_text.h"

namespace lastwall {

void LocalizedRichText::Localize(std::optional<std::string> newKey) {
    if (!Prepare(newKey)) return;
    label_->SetText(LocalizationManager::GetTranslate(key, -1));
}

}  // namespace lastwall
