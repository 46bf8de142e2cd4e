/*
 * Builds a full-screen window in code and reports once how it ended. Open assembles the canvas,
 * labels and close button, then attaches the component that counts down. Update and the button
 * both lead to Finish, which destroys the window and calls the callback with true for a countdown
 * that ran out or false for an early close.
 */
#include "platform/services/placeholder_ad.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace platform {
namespace {

// The one anchor point serves for all three anchor arguments, so `position` is an offset from it:
// the close button uses {1, 1} with {-70, -60} to sit inwards from its corner.
engine::RectTransform* Rect(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size) {
    auto* rect = engine::CreateObject(name, parent)->AddComponent<engine::RectTransform>();
    rect->Set(anchor, anchor, anchor, position, size);
    return rect;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                    int fontSize, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    auto* label =
        Rect(parent, name, anchor, position, size)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::White();
    // Labels take no pointer, so a tap on the "X" reaches the button image beneath it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

PlaceholderAd* PlaceholderAd::Open(const std::string& kind, double seconds,
                                   std::function<void(bool)> closed) {
    engine::GameObject* root = engine::CreateObject("PlaceholderAd");
    // Keeps the window through a scene change, so the countdown can still end and report.
    engine::DontDestroyOnLoad(root);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->aboveOverlay = true;
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 0.5f;
    root->AddComponent<engine::GraphicRaycaster>();
    // The backdrop is a raycast target over the whole screen: no tap reaches the game.
    auto* backdrop = root->AddComponent<engine::Image>();
    backdrop->color = {0.05f, 0.05f, 0.08f, 1};

    engine::Transform* frame = root->transform();
    Label(frame, "Kind", kind, 64, {0.5f, 0.5f}, {0, 60}, {1000, 100});
    Label(frame, "Notice", "Advertisement (local stand-in)", 28, {0.5f, 0.5f}, {0, -10},
          {1000, 50});
    engine::Text* countdown = Label(frame, "Countdown", "", 40, {0.5f, 0.5f}, {0, -90}, {600, 70});

    auto* closeRect = Rect(frame, "CloseButton", {1, 1}, {-70, -60}, {100, 80});
    auto* closeImage = closeRect->gameObject()->AddComponent<engine::Image>();
    closeImage->color = {0.85f, 0.2f, 0.2f, 1};
    auto* close = closeRect->gameObject()->AddComponent<engine::Button>();
    close->targetGraphic = closeImage;
    Label(closeRect->transform(), "Text", "X", 48, {0.5f, 0.5f}, {0, 0}, {100, 80});

    auto* ad = root->AddComponent<PlaceholderAd>();
    ad->closed_ = std::move(closed);
    ad->countdown_ = countdown;
    ad->remaining_ = seconds;
    // Fills in the text at once, so the label is not empty until the first Update.
    ad->ShowCountdown();
    // The raw pointer is sound because the button is a child of the object that carries `ad`.
    close->onClick.AddListener([ad] { ad->Close(); });
    engine::Log::Debug("PlaceholderAd:: showing ", kind, " for ", seconds, " s");
    return ad;
}

void PlaceholderAd::Update() {
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ <= 0) {
        Finish(true);
        return;
    }
    ShowCountdown();
}

void PlaceholderAd::Close() {
    Finish(false);
}

// Rounds up, so 2.1 seconds left reads "3 s" and the text does not show 0 while time remains.
void PlaceholderAd::ShowCountdown() {
    countdown_->SetText("Closes in " + std::to_string(static_cast<int>(std::ceil(remaining_))) +
                        " s");
}

void PlaceholderAd::Finish(bool watched) {
    // An empty callback marks the window as finished, so a second call does nothing. Open must
    // therefore be given a callback that is not empty.
    if (!closed_) return;
    auto closed = std::move(closed_);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly for the
    // test above to work.
    closed_ = nullptr;
    engine::Destroy(gameObject());
    // Called last and from a local, so the callback does not depend on this component's members.
    closed(watched);
}

}  // namespace platform
