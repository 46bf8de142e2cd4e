#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {

// The rule of the game's managers that live for the whole run: the first one created becomes
// `instance` and survives scene loads; a later copy destroys its own object. Returns whether
// `self` is the instance. Call it from Awake.
template <class T>
bool ClaimPersistentInstance(Handle<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        Destroy(self->gameObject());
        return false;
    }
    instance = self;
    DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace engine
