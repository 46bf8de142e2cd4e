#pragma once

#include <string>

#include "core/feedback/floating_text.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class Transform;
}

namespace lastwall {

// Shows floating texts in the battle and room scenes (pooled) and over menus (new copies).
class FloatingTextManager : public engine::Component {
public:
    static inline engine::Handle<FloatingTextManager> Instance;
    // The battle and room menus the pooled texts are placed under; each menu tells its own when
    // it wakes.
    static inline engine::Handle<engine::Component> battleMenu;
    static inline engine::Handle<engine::Component> roomMenu;
    // The template of one floating text (its object carries a FloatingText).
    const engine::Template* FloatingText = nullptr;

    void Awake() override { Instance = this; }

    void ShowText(const std::string& message, engine::Vec2 ownerPosition,
                  engine::Vec2 localTextOffset, engine::Color textColor, int textSize);
    void ShowText(const FloatingTextParameter& para, engine::Vec2 ownerPosition);
    void MenuShowText(const std::string& message, engine::Transform* ownerPosition,
                      engine::Vec3 localTextOffset, engine::Color textColor, int textSize);
};

}  // namespace lastwall
