/*
 * Assembles a toast: a canvas holding a framed window, with a message label inside it. The
 * window's animator drives a canvas group on the same object, which sets both the fade and whether
 * taps are blocked. AddToast builds these parts and then hands them to the PopupMessageManager on
 * the canvas object.
 */
#include "content/templates/toast.h"

#include <memory>

#include "content/ui/ui_builder.h"
#include "core/feedback/popup_message_manager.h"
#include "core/locale/localized_text.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lastwall::content {

namespace {
// Shown while up; "PopupHide" fades the window out over a third of a second. A toast on its way
// out lets taps through to what is under it.
std::shared_ptr<const engine::AnimatorController> ToastController() {
    // The lambda runs once and all toasts share its controller. That works because the states keep
    // nothing of their own and act only on the object passed to them.
    static auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState shown;
        shown.name = "PopupShown";
        shown.length = 1;
        shown.loop = true;
        // Sets both values, not just alpha, because PopupHide leaves the group transparent and
        // open to taps.
        shown.animate = [](engine::GameObject& go, float) {
            if (auto* group = go.GetComponent<engine::CanvasGroup>()) {
                group->alpha = 1;
                group->blocksRaycasts = true;
            }
        };
        engine::AnimatorState hide;
        hide.name = "PopupHide";
        hide.length = 0.33f;
        // Alpha falls as t rises: t = 0.25 gives 0.75. Taps are let through from the first step,
        // not at the end of the fade.
        hide.animate = [](engine::GameObject& go, float t) {
            if (auto* group = go.GetComponent<engine::CanvasGroup>()) {
                group->alpha = 1 - t;
                group->blocksRaycasts = false;
            }
        };
        c->AddState(shown);
        c->AddState(hide);
        c->AddTransition("PopupShown", "PopupHide", "PopupHide");
        return c;
    }();
    return controller;
}
}  // namespace

PopupMessageManager* AddToast(int sortingOrder) {
    engine::Canvas* canvas = MakeCanvas("Popup", sortingOrder);
    auto* toast = canvas->gameObject()->AddComponent<PopupMessageManager>();
    // Anchor and pivot are the middle of the top edge, so the window hangs 30 units below the top
    // of the canvas and ends at 140.
    engine::Image* window = MakeImage(canvas->transform(), "PopupWindow", "Sprites/panel_frame",
                                      Place::At({0.5f, 1}, {0, -30}, {760, 110}));
    // The states look for this group on the animated object and do nothing without it, so it
    // belongs beside the animator.
    window->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* animator = window->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(ToastController());
    engine::Text* label =
        MakeText(window->transform(), "Message", "", 30, Place::Stretch(24, 12, 24, 12));
    // Added by hand because MakeText attaches a LocalizedText only to a text that begins with "_",
    // and this one starts empty.
    auto* localized = label->gameObject()->AddComponent<LocalizedText>();
    toast->popupWindow = window->gameObject();
    toast->textMessage = label;
    toast->localizedText = localized;
    toast->animator = animator;
    return toast;
}

}  // namespace lastwall::content
