#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace lastwall {

// The developer panel of the room scene, shown while a debug switch of the profile is on: jump
// to a typed room level (it stays forced across reloads until "-100" clears it), the next room
// level, or the same one again.
class RoomUiManager : public engine::Component {
public:
    static constexpr int kNone = -100;
    // A level forced by the scene; kNone: the typed one.
    int LoadNeededLevel = kNone;
    engine::InputField* InputField = nullptr;
    engine::GameObject* DebugPanel = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* progressText = nullptr;

    void Start() override;

    void RestarLevelProceed();
    void NextLevelProceed();
    void LoadNeededLevelProceed();

private:
    void Reload();
};

}  // namespace lastwall
