#include "engine/anim/animation_event.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void SendAnimationEvent(GameObject& object, const std::string& function,
                        const std::string& source) {
    bool handled = false;
    // Handlers may add or remove components: look them up once, then re-check each one.
    for (Component* component : object.GetComponents<Component>()) {
        auto* receiver = ComponentCast<AnimationEventReceiver>(component);
        if (!receiver || !component->IsAlive() || !component->isActiveAndEnabled()) continue;
        handled = receiver->OnAnimationEvent(function) || handled;
    }
    if (!handled)
        Log::Warning("Animation event '", function, "' of ", source, " on '", object.name(),
                     "' has no receiver");
}

}  // namespace engine
