#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace lastwall {

// The full-screen fade layer of the home scene.
class BlackScreenUI : public engine::Component {
public:
    static inline engine::Handle<BlackScreenUI> instance;
    engine::CanvasGroup* canvas = nullptr;
    engine::Image* image = nullptr;

    void Start() override;
    // Fades in to an opaque colour (black unless given) over `timer` seconds.
    void Show(float timer);
    void Show(float timer, engine::Color color);
    // Fades out from opaque over `timer` seconds.
    void Hide(float timer);
};

}  // namespace lastwall
