/*
 * Makes the template of a short text that rises and fades on the canvas. The root holds the text
 * component, the animator and the timer, while the visible label is a child that the animation
 * moves, so the root can be placed freely. The controller is built once and shared by the texts.
 */
#include "content/templates/floating_text.h"

#include <memory>

#include "content/ui/ui_builder.h"
#include "core/feedback/auto_destroy.h"
#include "core/feedback/floating_text.h"
#include "core/feedback/floating_text_manager.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/anim/animator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace lastwall::content {

namespace {
// Both the length of the animation and the time until AutoDestroy acts, so that the text goes just
// as it has faded out. Change them together.
constexpr float kRiseSeconds = 1;
constexpr float kRiseDistance = 60;  // canvas units

std::shared_ptr<const engine::AnimatorController> RiseController() {
    static auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState rise;
        rise.name = "FloatingText";
        rise.length = kRiseSeconds;
        // The label rises inside its root, so the root stays where the text was placed.
        rise.animate = [](engine::GameObject& go, float t) {
            // The name must match the label made in FloatingTextTemplate; without such a child the
            // animation does nothing.
            engine::Transform* child = go.transform()->Find("Label");
            if (!child) return;
            if (auto* rect = child->gameObject()->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({0, kRiseDistance * t});
            // Fully opaque for the first 60 percent, then a linear fade: at t = 0.8 the label is
            // 48 units up with alpha 0.5.
            if (auto* label = child->gameObject()->GetComponent<engine::Text>())
                label->color.a = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
        };
        c->AddState(rise);
        return c;
    }();
    return controller;
}
}  // namespace

const engine::Template& FloatingTextTemplate() {
    static const engine::Template floatingText{
        "FloatingText", [](engine::GameObject& go) {
            go.AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                          {0, 0}, {400, 60});
            engine::Text* label =
                Outlined(MakeText(go.transform(), "Label", "", 26, Place::Stretch()));
            auto* text = go.AddComponent<FloatingText>();
            text->floatingText = label;
            go.AddComponent<engine::Animator>()->SetController(RiseController());
            go.AddComponent<AutoDestroy>()->destroyAfterTime = kRiseSeconds;
        }};
    return floatingText;
}
}  // namespace lastwall::content
