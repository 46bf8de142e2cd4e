#pragma once

#include "core/profile/profile_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace lastwall {

// The room scene's manager as the parts both modes share (the menus' base, the camera) see it:
// the state they read and set while no battle manager is alive. The room manager registers
// itself when it is created.
class RoomStateHolder : public engine::Component {
public:
    static inline engine::Handle<RoomStateHolder> Instance;

    virtual GameState GetState() const = 0;
    virtual void SetState(GameState state) = 0;
};

}  // namespace lastwall
