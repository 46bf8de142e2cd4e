/*
 * Tracks whether a widget is pressed and works its graphic's tint out afresh on each layout pass,
 * so a changed flag or canvas group shows without a call of its own.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        // Groups are met from the object upwards, so this one hides any blocking group above it,
        // but its own flag has already been tested.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, or a widget made inactive while held would stay
    // pressed.
    pressed_ = false;
}

void Selectable::ArrangeLayout() {
    Graphic* graphic = targetGraphic ? targetGraphic : GetComponent<Graphic>();
    if (!graphic) return;
    graphic->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
