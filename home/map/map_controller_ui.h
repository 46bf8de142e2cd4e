#pragma once

#include <cstdint>
#include <vector>

#include "core/audio/sound_manager.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
struct Template;
}  // namespace engine

namespace lastwall {

// The level map panel: every defence level as a button in blocks of `countLevelsInBlock`, one
// block a page, opened on the next level's block.
class MapControllerUI : public engine::Component {
public:
    engine::Handle<engine::RectTransform> MapBlocks;
    engine::Handle<engine::ScrollRect> MapBlocks2;
    std::vector<engine::Handle<engine::RectTransform>> worldLevelsList;
    // The templates of one block and of one level button (carrying a Level).
    const engine::Template* worldLevel = nullptr;
    const engine::Template* itemLevel = nullptr;
    int16_t countLevelsInBlock = 10;
    int howManyBlocks = 0;
    float step = 720;
    float scrollSpeed = 0.112f;
    float scrollSpeedSmooth = 1.5f;
    static inline float t = 0;
    float minimum = -1, maximum = 1;
    float newPosX = 0;
    engine::Handle<engine::Text> worldTxt;
    int directionScroll = 0;
    int currentPos = 0;
    SoundManager::Clip music;
    bool allowPressButton = true;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void SetCurrentWorld(int world);
    void Next();
    void Pre();
    void ButNextScroll();
    void ButPreScroll();
    void SetMapPosition();
    void SetWorldNumber();
    void UnlockAllLevels();

private:
    // newPosX held to the strip's pages.
    float Clamped(float x) const;
    void Page(int direction);
};

}  // namespace lastwall
