#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace lastwall {

// The loading panel's variant: the defence or the room picture, by the profile's loading type.
class LoadingUIManager : public engine::Component {
public:
    engine::GameObject* defencePanel = nullptr;
    engine::GameObject* roomPanel = nullptr;
    engine::GameObject* loadingUiByType = nullptr;
    engine::GameObject* mainMenuPanel = nullptr;

    void OnEnable() override;
    void Start() override;
};

}  // namespace lastwall
