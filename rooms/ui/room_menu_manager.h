#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

// The room scene's menu manager; pooled floating texts of the room scene are placed under it.
// The room's panels and lessons build on it; here it holds what the board, the hero and the
// room game manager call.
class RoomMenuManager : public engine::Component {
public:
    static inline engine::Handle<RoomMenuManager> Instance;
    // The hero object, set by the hero on its first frame.
    engine::Handle<engine::GameObject> CharacterHolder;

    void Awake() override { Instance = this; }

    void ShowNextTutorial(bool show);
    void ShowUIAfterStart();
    void ShowUI(const std::string& name);

    void LoadNextLevelDefenceProceed();
    void LoadHomeMenuSceneProceed();
    // The next room level: the room level being played goes up by one and the room scene
    // reloads.
    void LoadNextLevelProceed();
    void RestarLevelProceed();
};

}  // namespace lastwall
