#pragma once

#include "engine/core/component.h"

namespace lastwall {

// A stand-alone connectivity probe for a scene: a plain GET to the checker's probe address from
// its first frame and every checkInterval seconds. Its flag changes nothing else in the game.
class InternetChecker : public engine::Component {
public:
    float checkInterval = 5;
    bool isInternetAvailable = false;

    void Start() override;
    bool IsInternetAvailable() const { return isInternetAvailable; }

private:
    void CheckInternetConnection();
    engine::Routine CheckInternet();
};

}  // namespace lastwall
