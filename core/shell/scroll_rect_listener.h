#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class ScrollRect;
}

namespace lastwall {

// Tells the minimise-app guard that a list is being scrolled (no swipe-to-minimise meanwhile).
class ScrollRectListener : public engine::Component {
public:
    engine::ScrollRect* scrollRect = nullptr;
    float lastScrollTime = 0;
    float scrollEndDelay = 1;

    void Start() override;
    void Update() override;
    void OnScrollValueChanged(engine::Vec2 scrollPosition);
};

}  // namespace lastwall
