#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace lastwall {

// Fixes the frame rate, draws the frame-time overlay and holds the developer keys; lives for
// the whole run. Some prices are kept for the legacy buttons that read them.
class GameMode : public engine::Component {
public:
    static inline engine::Handle<GameMode> Instance;
    bool showTestOption = false;
    int upgradeFortressPrice = 1000;
    int upgradeDoublePistolPrice = 250;
    int upgradeSubmachineGunPrice = 300;
    int upgradeShotgunPrice = 400;
    int upgradeMachineGunPrice = 500;
    int grenadePrice = 50;
    int rocketPrice = 100;
    int dualPistolPrice = 50;
    int submachineGunPrice = 200;
    int shotgunPrice = 300;
    int machinegunPrice = 400;
    bool showInfor = true;
    engine::Vec2 resolution{1280, 720};
    int setFPS = 60;
    float deltaTime = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Deletes every preference key and restarts from the start scene; the save file stays.
    static void ResetDATA();
};

}  // namespace lastwall
