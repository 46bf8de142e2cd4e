#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace lastwall {

// Shows or hides a scene reference; a reference the scene does not set is skipped.
inline void ShowIfSet(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace lastwall
