/*
 * Finds a level's background by going through the list in order, with both ends of a range
 * included: for ranges 1-10 and 10-20, level 10 gets the first. The result points into
 * backgroundList, so changing the list can leave it dangling.
 */
#include "core/shell/scriptable_backgrounds_obj.h"

#include "engine/core/log.h"

namespace lastwall {

const ScriptableBackgroundsObj::BackgroundInfo* ScriptableBackgroundsObj::GetBackground(
    int levelPlaying) const {
    for (size_t i = 0; i < backgroundList.size(); ++i) {
        engine::Log::Debug("UpdateBackground Check = ", i);
        const BackgroundInfo& info = backgroundList[i];
        if (info.startLevel <= levelPlaying && levelPlaying <= info.endLevel) return &info;
    }
    if (backgroundList.empty()) return nullptr;
    engine::Log::Error("No Background for this level Return last = ",
                       backgroundList.back().backgroundSprite);
    return &backgroundList.back();
}

}  // namespace lastwall
