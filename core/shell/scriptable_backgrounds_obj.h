#pragma once

#include <string>
#include <vector>

namespace lastwall {

// The battle backgrounds by level, as an editor asset lists them.
class ScriptableBackgroundsObj {
public:
    struct BackgroundInfo {
        std::string backgroundSprite;  // sprite resource path
        int startLevel = 0;
        int endLevel = 0;
        bool randomPosition = false;
        float scaleX = 1.47f;
    };
    std::vector<BackgroundInfo> backgroundList;

    // The first entry whose range holds the level; the last one (with an error line) when none
    // does; none for an empty list.
    const BackgroundInfo* GetBackground(int levelPlaying) const;
};

}  // namespace lastwall
