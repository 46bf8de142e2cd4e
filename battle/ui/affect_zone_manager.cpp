/*
 * Turns a booster button press into one placed zone. ActiveZone arms the manager and shows the
 * pick areas; Update then waits for a press on the field, spawns the zone there and disarms. A
 * press outside the rectangle leaves it armed.
 */
#include "battle/ui/affect_zone_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace lastwall {

void AffectZoneManager::Awake() {
    Instance = this;
}

void AffectZoneManager::Start() {
    ShowPickAreas(false);
}

void AffectZoneManager::ActiveZone(AffectZoneType type, AffectZoneButton* btn) {
    pickedBtn = btn;
    affectType = type;
    isChecking = true;
    ShowPickAreas(true);
}

void AffectZoneManager::ShowPickAreas(bool show) {
    for (engine::GameObject* area : affectZoneList)
        if (area) area->SetActive(show);
}

void AffectZoneManager::Update() {
    if (!isChecking || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec2 pointer = engine::Input::mousePosition().xy();
    const engine::Vec2 at = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}).xy();
    engine::Log::Debug("AffectZoneManager:: pointer at ", at.x, ", ", at.y);
    if (!(at.x > -5.38f && at.x < 2.74f && at.y > -3.68f && at.y < -0.7f)) return;
    float x = at.x;
    // Keeps the zone from landing left of the barricade plus its buffer: with the barricade at -4
    // and a buffer of 1, a press at x = -5 places it at -3.
    if (barricadeObj) x = std::max(x, barricadeObj->position().x + barricadeBuferzoneBefore);
    ShowPickAreas(false);
    if (zonePolygon) engine::Instantiate(*zonePolygon, {x, -2.19f, 0}, engine::Quat::Identity());
    isChecking = false;
    isAffectZoneWorking = true;
}

}  // namespace lastwall
