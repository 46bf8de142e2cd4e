/*
 * Runs full-screen fades by handing the cached canvas group to MMFade; Start fills the pointers
 * that Show and Hide use, so it has to run before them.
 */
#include "core/feedback/black_screen_ui.h"

#include "core/feedback/mm_fade.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace lastwall {

void BlackScreenUI::Start() {
    instance = this;
    canvas = GetComponent<engine::CanvasGroup>();
    image = GetComponent<engine::Image>();
}

void BlackScreenUI::Show(float timer) {
    Show(timer, engine::Color::Black());
}

void BlackScreenUI::Show(float timer, engine::Color color) {
    image->color = color;
    // The fade starts from the group's current alpha, so this makes it cover all of 0 to 1.
    canvas->alpha = 0;
    StartCoroutine(MMFade::FadeCanvasGroup(canvas, timer, 1));
}

void BlackScreenUI::Hide(float timer) {
    canvas->alpha = 1;
    StartCoroutine(MMFade::FadeCanvasGroup(canvas, timer, 0));
}

}  // namespace lastwall
