#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace lastwall {

class MapControllerUI;

// One level button of the level map: its number, a lock, the stars won and the marker of the
// next level; an unlocked level starts from it.
class Level : public engine::Component {
public:
    int world = 1;
    int level = 1;
    // Always unlocked.
    bool isUnlock = false;
    engine::Handle<engine::Text> numberTxt;
    engine::Handle<engine::GameObject> imgLock, imgOpen, starGroup, star1, star2, star3;
    engine::Handle<engine::Button> button;
    int starsGot = 0;
    // The map that built this button; it is paged to the next level's block.
    engine::Handle<MapControllerUI> map;

    void StartManualy();
    void Play();
    void Play(const std::string& levelSceneName);
    bool unlocked() const { return unlocked_; }

private:
    bool unlocked_ = false;
};

}  // namespace lastwall
