#pragma once

#include <string>

namespace engine {

class GameObject;

// A component that reacts to the named events of the animations played on its object (the
// frame a rocket explodes, the frame a blow lands). Implement it next to Component.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when this receiver knows `function`.
    virtual bool OnAnimationEvent(const std::string& function) = 0;
};

// Calls every enabled receiver on `object` with `function`; a name no receiver knows logs a
// warning. `source` names the animation in that line.
void SendAnimationEvent(GameObject& object, const std::string& function, const std::string& source);

}  // namespace engine
