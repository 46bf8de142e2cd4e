#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace lastwall {

// The splash of the start scene: shows the version and loads the home scene behind a bar.
class FlashScene : public engine::Component {
public:
    std::string sceneLoad = "scene name";
    float delay = 2;
    engine::Handle<engine::GameObject> LoadingObj;
    engine::Slider* slider = nullptr;
    engine::Text* progressText = nullptr;
    engine::Text* versionText = nullptr;

    void Awake() override;
    void Start() override;
    void HandleOnCanLoadGameNext();
    engine::Routine LoadAsynchronously(std::string name);

    // One frame of the bar: the shown value moves towards the load progress / 0.9 (clamped)
    // by at most half the frame time, and once that target reaches 0.9 a second time towards 1.
    struct BarStep {
        float firstMove;  // the shown value after the first move
        float shown;      // after the whole step
        bool allowActivation;
    };
    static BarStep StepBar(float shown, float progress, float deltaTime);
    static std::string PercentText(float shown);

private:
    void ShowBar(float shown);
};

}  // namespace lastwall
