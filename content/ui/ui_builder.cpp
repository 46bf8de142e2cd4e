/*
 * Helpers that build UI objects in layers. MakeRect creates the object and applies a Place,
 * MakeImage and MakeLabel add a graphic to it, and MakeButton and MakeBar combine those. Apart
 * from MakeEventSystem, each maker returns the component a caller is likely to adjust next, with
 * its game object already in the scene.
 */
#include "content/ui/ui_builder.h"

#include "core/locale/localized_text.h"
#include "engine/render/camera.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace lastwall::content {

// With the anchors on the parent's corners, size is the difference from the parent's size, hence
// negative for margins. Position moves the centre pivot by half the difference of opposite
// margins. Left 20 and right 10 give x = 5 and a width 30 less than the parent's.
Place Place::Stretch(float left, float bottom, float right, float top) {
    Place p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    p.position = {(left - right) / 2, (bottom - top) / 2};
    p.size = {-(left + right), -(bottom + top)};
    return p;
}

// One point serves as both anchors and as pivot, so offsets count from the matching edge or
// corner. Anchor {1, 1} with position {-10, -10} puts the top right corner 10 units inside the
// parent's.
Place Place::At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    Place p;
    p.anchorMin = p.anchorMax = p.pivot = anchor;
    p.position = position;
    p.size = size;
    return p;
}

engine::Camera* MakeMainCamera(engine::Color background) {
    engine::GameObject* go = engine::CreateObject("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = background;
    return camera;
}

void MakeEventSystem() {
    engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
}

engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::CreateObject(name);
    go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->referenceResolution = {1280, 720};
    // Halfway between scaling by width and scaling by height, for screens that are not 16:9.
    canvas->matchWidthOrHeight = 0.5f;
    // Lets taps reach the graphics on this canvas; the scene also needs the object from
    // MakeEventSystem.
    go->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name,
                                const Place& place) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->Set(place.anchorMin, place.anchorMax, place.pivot, place.position, place.size);
    return rect;
}

engine::Image* MakeImage(engine::Transform* parent, const std::string& name,
                         const std::string& spritePath, const Place& place, engine::Color color) {
    auto* image = MakeRect(parent, name, place)->gameObject()->AddComponent<engine::Image>();
    // An empty path must skip the load, or it would be looked up as a sprite and the plain colour
    // lost.
    if (!spritePath.empty()) image->sprite = engine::Sprites::LoadOrPlaceholder(spritePath);
    image->color = color;
    return image;
}

namespace {
// The common base of MakeText and MakeKeyText: it shows the text as given and leaves localisation
// to them.
engine::Text* MakeLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                        int fontSize, const Place& place, engine::TextAnchor alignment,
                        engine::Color color) {
    auto* label = MakeRect(parent, name, place)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    // Labels let taps through, so a button's text does not take the tap meant for the button
    // beneath.
    label->raycastTarget = false;
    return label;
}
}  // namespace

engine::Text* MakeText(engine::Transform* parent, const std::string& name, const std::string& text,
                       int fontSize, const Place& place, engine::TextAnchor alignment,
                       engine::Color color) {
    // Only the first character decides, so a literal text that begins with "_" cannot be shown
    // this way. An empty text becomes a plain label; one whose key comes later needs MakeKeyText.
    if (text.starts_with('_'))
        return MakeKeyText(parent, name, text, fontSize, place, alignment, color);
    return MakeLabel(parent, name, text, fontSize, place, alignment, color);
}

engine::Text* MakeKeyText(engine::Transform* parent, const std::string& name,
                          const std::string& key, int fontSize, const Place& place,
                          engine::TextAnchor alignment, engine::Color color) {
    // The key itself is the label's first text, until the LocalizedText replaces it.
    engine::Text* label = MakeLabel(parent, name, key, fontSize, place, alignment, color);
    label->gameObject()->AddComponent<LocalizedText>()->key = key;
    return label;
}

// Changes the label in place and returns the same pointer, so it can wrap a MakeText call.
engine::Text* Outlined(engine::Text* label) {
    label->outlineColor = {0.08f, 0.06f, 0.04f, 1};
    label->outlineWidth = 3;
    return label;
}

// The label's font size is 40% of place.size.y, cut to a whole number: a height of 55 gives 22.
// The place therefore needs a real height, as from Place::At; in a stretched one size.y holds
// negative margins. An empty label creates no "Text" child.
engine::Button* MakeButton(engine::Transform* parent, const std::string& name,
                           const std::string& spritePath, const std::string& label,
                           const Place& place) {
    engine::Image* image = MakeImage(parent, name, spritePath, place);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    if (!label.empty())
        MakeText(image->transform(), "Text", label, static_cast<int>(place.size.y * 0.4f),
                 Place::Stretch(8, 4, 8, 4));
    return button;
}

// The fill lies in an area 6 units inside the frame on each side, so a 300 x 30 bar has at most
// 288 x 18 to fill. The slider sits on the frame object and resizes the fill through fillRect.
engine::Slider* MakeBar(engine::Transform* parent, const std::string& name,
                        const std::string& frameSprite, const std::string& fillSprite,
                        const Place& place) {
    engine::Image* frame = MakeImage(parent, name, frameSprite, place);
    engine::RectTransform* area =
        MakeRect(frame->transform(), "Fill Area", Place::Stretch(6, 6, 6, 6));
    engine::Image* fill = MakeImage(area->transform(), "Fill", fillSprite, Place::Stretch());
    auto* slider = frame->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    // The bar only displays a value; players cannot drag it.
    slider->interactable = false;
    // Starts empty without calling any value listeners.
    slider->SetValueWithoutNotify(0);
    return slider;
}

}  // namespace lastwall::content
