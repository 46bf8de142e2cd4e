#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "rooms/board/level_data.h"

namespace engine {
class Camera;
class SpriteRenderer;
struct Template;
}  // namespace engine

namespace lastwall {

class Cell;
class RoomPlayer;

// Builds the room board once, when the room scene starts: reads the level being played, lays
// its rooms out in columns and blocks, spawns every object, places the hero, counts the objects
// to take, frames the board and starts the camera's fly-over and the help window.
class GridManager : public engine::Component {
public:
    const engine::Template* roomTemplate = nullptr;
    const engine::Template* miniRoomTemplate = nullptr;
    const engine::Template* enemyTemplate = nullptr;
    const engine::Template* bonusTemplate = nullptr;
    const engine::Template* weaponTemplate = nullptr;
    const engine::Template* trapTemplate = nullptr;
    const engine::Template* chestTemplate = nullptr;
    const engine::Template* keyTemplate = nullptr;
    const engine::Template* playerTemplate = nullptr;

    engine::Handle<engine::GameObject> levelObject;
    engine::Handle<engine::SpriteRenderer> bglevelObject;
    float columnSpacing = 0.2f;
    float rowSpacing = 1;
    engine::Handle<RoomPlayer> rp;
    bool isMiniRooms = false;

    void Awake() override;
    void Start() override;

    void GenerateLevel(LevelData& level);
    bool AddPlayerToCell(Cell* cell, int power);

private:
    // The object of one entry, or none (the hero, a door, an entry left out).
    engine::GameObject* Spawn(const CellObject& entry, int index, Cell& room,
                              const LevelData& level);
    // Widens the backdrop so that no view of the fly-over or the pan shows past its edges.
    void CoverCameraViews(const engine::Camera& camera, const RoomPlayer& hero);
    engine::Routine ShowHelpPanel(float duration);
    std::string className = "GridManager::";
};

}  // namespace lastwall
