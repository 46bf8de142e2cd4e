#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

// The room scene's menu manager; pooled floating texts of the room scene are placed under it.
class RoomMenuManager : public engine::Component {
public:
    static inline engine::Handle<RoomMenuManager> Instance;
    void Awake() override { Instance = this; }

    // The next room level: the room level being played goes up by one and the room scene
    // reloads.
    void LoadNextLevelProceed();
};

}  // namespace lastwall
