#pragma once

namespace engine {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace lastwall {

class LocalizedText;

// One portrait slot of the big dialogue panel. The scene supplies the slots; the player reads the
// portrait's canvas and its sorting order at the start of each dialogue.
struct UiCharacter {
    engine::Text* CharacterNameTXT = nullptr;
    LocalizedText* CharacterNameTXTLocale = nullptr;
    engine::GameObject* CharacterNameBlock = nullptr;  // the name plate, shown for the speaker
    // The portrait; its object carries an animator ("showUiCharacter0"...) and its own canvas.
    engine::Image* emotionSptite = nullptr;
    engine::Canvas* canvasParam = nullptr;
    int orderObj = 0;
};

}  // namespace lastwall
