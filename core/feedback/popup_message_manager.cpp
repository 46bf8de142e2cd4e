#include "core/feedback/popup_message_manager.h"

#include "core/locale/localized_text.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lastwall {

namespace {
constexpr float kShownSeconds = 6;
}

void PopupMessageManager::Awake() {
    if (popupWindow) popupWindow->SetActive(false);
}

void PopupMessageManager::Show(const std::string& message) {
    engine::Log::Debug("PopupMessageManager::Show");
    if (localizedText) localizedText->key = message;
    if (popupWindow) {
        // Shown afresh every time: a toast shown again while it hides comes back whole (its
        // animation starts over) and its label looks the new key up.
        if (popupWindow->activeSelf()) popupWindow->SetActive(false);
        popupWindow->SetActive(true);
    }
    // A toast shown again keeps its full time: the earlier toast's hiding is dropped.
    StopCoroutine(hiding_);
    hiding_ = StartCoroutine(HidePopupAfterDelay());
}

engine::Routine PopupMessageManager::HidePopupAfterDelay() {
    co_await engine::WaitForSeconds{kShownSeconds};
    float hideLength = 0;
    if (animator) {
        animator->SetTrigger(hideTriggerName);
        hideLength = animator->GetCurrentAnimatorStateInfo(0).length;
    }
    co_await engine::WaitForSeconds{hideLength};
    if (popupWindow) popupWindow->SetActive(false);
}

}  // namespace lastwall
