/*
 * Builds a modal alert from engine UI objects and closes it on the first press. Show creates a
 * canvas with a shade, a window, the message and one or two buttons, and stores the content in an
 * AlertDialog component on the root. The buttons call Press on that component, which hides and
 * destroys the root before it runs the chosen handler.
 */
#include "platform/services/alert_dialog.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace platform {

namespace {

// Above every canvas of the game.
constexpr int kSortingOrder = 30000;

engine::RectTransform* AddRect(engine::Transform* parent, const std::string& name,
                               engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                               engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->Set(anchorMin, anchorMax, {0.5f, 0.5f}, position, size);
    return rect;
}

// Stretches the label over its parent, less 48 units of width and 24 of height: in a 280 by 76
// button the text gets 232 by 52. It ignores raycasts so that taps reach the button behind it.
engine::Text* AddLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                       int fontSize) {
    auto* label = AddRect(parent, name, {0, 0}, {1, 1}, {0, 0}, {-48, -24})
                      ->gameObject()
                      ->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

}  // namespace

void AlertDialog::Show(AlertDialogContent content) {
    engine::GameObject* root = engine::CreateObject("AlertDialog");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Counted before this dialog's own component is added: the first gets 30000, and one opened
    // over it 30001, so the newer lies on top.
    canvas->sortingOrder = kSortingOrder + OpenCount();
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 0.5f;
    root->AddComponent<engine::GraphicRaycaster>();
    engine::DontDestroyOnLoad(root);

    // The shade takes every tap outside the window, so nothing under the dialog reacts.
    auto* shade = AddRect(root->transform(), "Shade", {0, 0}, {1, 1}, {0, 0}, {0, 0})
                      ->gameObject()
                      ->AddComponent<engine::Image>();
    shade->color = {0, 0, 0, 0.6f};

    const bool twoButtons = content.negative.has_value();
    engine::Transform* window =
        AddRect(root->transform(), "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {820, 380})
            ->transform();
    window->gameObject()->AddComponent<engine::Image>()->color = {0.93f, 0.93f, 0.95f, 1};
    // Keeps the lowest 100 of the window's 380 units free for the buttons, which are 76 high,
    // centred at 60, and so reach from 22 to 98.
    engine::Transform* messageArea =
        AddRect(window, "MessageArea", {0, 0}, {1, 1}, {0, 50}, {0, -100})->transform();
    AddLabel(messageArea, "Message", content.message, 28)->color = {0.1f, 0.1f, 0.12f, 1};

    auto* dialog = root->AddComponent<AlertDialog>();
    // The content must be in place before the buttons are made, because their listeners keep
    // references into content_. The message is read above, before this move empties it.
    dialog->content_ = std::move(content);
    auto addButton = [&](const std::string& name, const AlertButton& button, float x) {
        auto* image = AddRect(window, name, {0.5f, 0}, {0.5f, 0}, {x, 60}, {280, 76})
                          ->gameObject()
                          ->AddComponent<engine::Image>();
        image->color = {0.16f, 0.45f, 0.78f, 1};
        auto* press = image->gameObject()->AddComponent<engine::Button>();
        press->targetGraphic = image;
        AddLabel(image->transform(), "Text", button.label, 30);
        press->onClick.AddListener([dialog, &button] { dialog->Press(button); });
    };
    if (twoButtons) {
        // With a width of 280, centres at -170 and 170 leave a gap of 60 between the buttons.
        addButton("Negative", *dialog->content_.negative, -170);
        addButton("Positive", dialog->content_.positive, 170);
    } else {
        addButton("Positive", dialog->content_.positive, 0);
    }
}

int AlertDialog::OpenCount() {
    return static_cast<int>(engine::FindObjectsOfType<AlertDialog>().size());
}

void AlertDialog::Press(const AlertButton& button) {
    // The handler outlives the dialog's object, which is destroyed at the end of this frame.
    std::function<void()> handler = button.onClick;
    // Destruction waits for the end of the frame, so another press could still arrive; the
    // inactive object makes it do nothing.
    if (gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
        engine::Destroy(gameObject());
        if (handler) handler();
    }
}

}  // namespace platform
