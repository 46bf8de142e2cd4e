#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

// What a UI editor would have laid out, made in code: canvases, panels, labels, images,
// buttons and bars placed by anchors in the 1280x720 reference space.
namespace lastwall::content {

// Where a rectangle sits in its parent.
struct Place {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position;
    engine::Vec2 size{100, 100};

    // Fills the parent, less the margins.
    static Place Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A fixed size placed at an anchor point of the parent (its pivot on that point).
    static Place At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
};

engine::Camera* MakeMainCamera(engine::Color background = {0.08f, 0.1f, 0.14f, 1});
void MakeEventSystem();
// A screen canvas scaled from the 1280x720 reference resolution.
engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder);
engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name,
                                const Place& place);
// An image of a sprite resource ("Sprites/logo"); empty path: a plain colour.
engine::Image* MakeImage(engine::Transform* parent, const std::string& name,
                         const std::string& spritePath, const Place& place,
                         engine::Color color = engine::Color::White());
// A label that shrinks its text to fit its box. A text that begins with "_" is a localisation
// key: the label shows the key's text in the player's language and follows language changes.
engine::Text* MakeText(engine::Transform* parent, const std::string& name, const std::string& text,
                       int fontSize, const Place& place,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                       engine::Color color = engine::Color::White());
// Gives a label a dark rim, so it reads over skies and fields of any brightness.
engine::Text* Outlined(engine::Text* label);
// A label that shows the text of `key` in the player's language, also when the key is empty
// here and set later by code.
engine::Text* MakeKeyText(engine::Transform* parent, const std::string& name,
                          const std::string& key, int fontSize, const Place& place,
                          engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                          engine::Color color = engine::Color::White());
// A button of a sprite with a centred label (the label is the child "Text"; a label beginning
// with "_" is a localisation key, as for MakeText).
engine::Button* MakeButton(engine::Transform* parent, const std::string& name,
                           const std::string& spritePath, const std::string& label,
                           const Place& place);
// A horizontal bar from 0 to 1: a frame sprite and a fill sprite.
engine::Slider* MakeBar(engine::Transform* parent, const std::string& name,
                        const std::string& frameSprite, const std::string& fillSprite,
                        const Place& place);

}  // namespace lastwall::content
