/*
 * Builds the level map at Start and moves it page by page. Start works out the number of blocks
 * and creates their buttons, and the button of the next level calls back into SetCurrentWorld to
 * open its page. Next and Pre step the strip through Page, which keeps newPosX and currentPos
 * together, while ButNextScroll and ButPreScroll set up a glide that Update carries out.
 */
#include "home/map/map_controller_ui.h"

#include <algorithm>

#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "home/map/level.h"

namespace lastwall {

void MapControllerUI::OnEnable() {
    if (music) SoundManager::PlayMusic(music);
}

void MapControllerUI::OnDisable() {
    // The instance is needed here because the clip to go back to is read from it.
    if (SoundManager* sound = SoundManager::Instance.get())
        SoundManager::PlayMusic(sound->musicsGame);
}

void MapControllerUI::Start() {
    // Integer division: 60 levels in blocks of 10 give 6 pages, and a remainder adds none. The
    // test on countLevelsInBlock keeps a zero from being divided by.
    howManyBlocks =
        countLevelsInBlock > 0 ? PlrRemoteSettings::countAllLevels / countLevelsInBlock : 0;
    engine::Log::Debug("MapControllerUI:: ", howManyBlocks, " blocks of ", countLevelsInBlock,
                       " levels");
    if (howManyBlocks < 1)
        engine::Log::Warning("MapControllerUI:: ", PlrRemoteSettings::countAllLevels,
                             " levels make no block of ", countLevelsInBlock);
    for (int i = 0; i < howManyBlocks && worldLevel && itemLevel && MapBlocks; ++i) {
        engine::GameObject* block = engine::Instantiate(*worldLevel, MapBlocks->transform());
        block->SetName("World" + std::to_string(i + 1));
        for (int j = 0; j < countLevelsInBlock; ++j) {
            engine::GameObject* item = engine::Instantiate(*itemLevel, block->transform());
            Level* button = item->GetComponent<Level>();
            if (!button) continue;
            button->world = i + 1;
            // Numbers run on across the blocks: i = 2 and j = 4 with 10 a block give level 25.
            // StartManualy comes last because it reads these fields.
            button->level = i * countLevelsInBlock + j + 1;
            button->map = this;
            item->SetName("Level" + std::to_string(button->level));
            button->StartManualy();
        }
        worldLevelsList.push_back(block->GetComponent<engine::RectTransform>());
    }
    SetWorldNumber();
}

float MapControllerUI::Clamped(float x) const {
    // Without a block there is no page to hold to.
    if (howManyBlocks < 1) return 0;
    // With 6 blocks and a step of 720, x stays between -3600 and 0.
    return std::clamp(x, -step * static_cast<float>(howManyBlocks - 1), 0.0f);
}

void MapControllerUI::SetCurrentWorld(int world) {
    if (howManyBlocks < 1) return;
    // The move is relative to the present page, so world is reached from page one, where the strip
    // stands during Start: world 3 gives currentPos 2 and x -1440.
    currentPos += world - 1;
    newPosX = Clamped(newPosX - step * static_cast<float>(world - 1));
    SetMapPosition();
    SetWorldNumber();
}

void MapControllerUI::Page(int direction) {
    if (!allowPressButton || !MapBlocks || howManyBlocks < 1) return;
    allowPressButton = false;
    SoundManager::Click();
    const float x = MapBlocks->anchoredPosition().x;
    newPosX = x;
    // The page index is worked out from the strip's real position, with any fraction cut off: x =
    // -1440 over a step of 720 gives 2. A step of 0 would break this.
    currentPos = static_cast<int>(-x / step);
    const float end = direction > 0 ? -step * static_cast<float>(howManyBlocks - 1) : 0.0f;
    if (x != end) {
        currentPos += direction;
        newPosX = Clamped(x - step * static_cast<float>(direction));
        SetMapPosition();
        SetWorldNumber();
    }
    allowPressButton = true;
}

void MapControllerUI::Next() {
    Page(1);
}

void MapControllerUI::Pre() {
    Page(-1);
}

void MapControllerUI::ButNextScroll() {
    if (!MapBlocks2) return;
    const float position = MapBlocks2->horizontalNormalizedPosition();
    if (position > 1) return;
    directionScroll = 1;
    minimum = position;
    // A position of 0.5 aims at 0.612 with the default scrollSpeed.
    maximum = position + scrollSpeed;
}

void MapControllerUI::ButPreScroll() {
    if (!MapBlocks2) return;
    const float position = MapBlocks2->horizontalNormalizedPosition();
    if (position < 0) return;
    directionScroll = -1;
    minimum = position;
    // A maximum below the minimum makes the same interpolation in Update run backwards.
    maximum = position - scrollSpeed;
}

void MapControllerUI::Update() {
    if (directionScroll == 0) return;
    if (MapBlocks2)
        MapBlocks2->SetHorizontalNormalizedPosition(minimum + (maximum - minimum) *
                                                                  std::clamp(t, 0.0f, 1.0f));
    // At the default 1.5 a second, t passes 1 after about two thirds of a second; that ends the
    // glide and puts t back for the next one.
    t += scrollSpeedSmooth * engine::Time::deltaTime();
    if (t > 1) {
        directionScroll = 0;
        t = 0;
    }
}

void MapControllerUI::SetMapPosition() {
    if (!MapBlocks) return;
    MapBlocks->SetAnchoredPosition({newPosX, MapBlocks->anchoredPosition().y});
}

void MapControllerUI::SetWorldNumber() {
    if (worldTxt)
        worldTxt->SetText(std::to_string(currentPos + 1) + "/" + std::to_string(howManyBlocks));
}

void MapControllerUI::UnlockAllLevels() {
    // Every level that exists, and no more.
    PlayerProfile::LevelPass(PlrRemoteSettings::countAllLevels);
    // The buttons read the progress when they are built, so the scene is loaded again to show them
    // unlocked.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
    SoundManager::Click();
}

}  // namespace lastwall
