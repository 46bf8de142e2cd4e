/*
 * Formats level and count labels for the cards and flags catalogue records that have no levels.
 */
#include "home/shop/shop_texts.h"

#include "core/locale/localization_manager.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace lastwall {

std::string LevelText(int level) {
    std::string text = LocalizationManager::GetTranslate("_ttlLevel", -1);
    // Only the first {0} is filled: "Level {0}" with 3 gives "(Level 3)". A translation without
    // {0} is kept as it is, in brackets.
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(level));
    return "(" + text + ")";
}

void ShowCount(engine::Text* label, int count) {
    if (!label) return;
    label->SetText(std::to_string(count));
    // Used for green and blue, so 0 leaves pure red.
    const float x = count > 0 ? 1.0f : 0.0f;
    label->color = {1, x, x, 1};
}

bool LevelCountFault(const std::string& what, int id, const std::string& name, int levelCount) {
    if (levelCount >= 1) return false;
    engine::Log::Error(what, " ", id, " (", name, ") has ", levelCount,
                       " upgrade levels; it shows as coming soon");
    return true;
}

}  // namespace lastwall
