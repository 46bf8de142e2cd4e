#pragma once

#include <vector>

#include "core/tables/item_types.h"
#include "engine/core/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/contact_handlers.h"
#include "rooms/board/level_data.h"
#include "rooms/hero/landing_rule.h"

namespace engine {
class Camera;
}  // namespace engine

namespace lastwall {

class Cell;
class CharacterManagerBySlot;
class HealthBar;
class PlayerController;

// The hero of the room puzzle: a power number the player drags from room to room. Each landing
// resolves the first object of the room it lands in; the last object taken with power left
// wins. The same component drives the room camera: the opening fly-over, panning with inertia
// inside bounds, and an edge push while the hero is dragged.
class RoomPlayer : public engine::Component, public engine::IMouseHandler {
public:
    int power = 1;
    GunType weaponType = GunType::None;
    engine::Handle<Cell> currentCell;
    int countMove = 1;
    std::vector<int> inventaryKey;
    engine::Handle<HealthBar> healthBarClass;
    // The switch of the hero models, one per gun type; its current model carries the hero.
    engine::Handle<CharacterManagerBySlot> characterManagerBySlot;
    engine::Handle<engine::GameObject> PlayerObject;
    std::string playerHierarhyPath = "PlayerObject/";

    bool isDragging = false;
    engine::Vec3 offset;
    engine::Vec3 originalPosition;
    engine::Vec3 targetPosition;
    float timeMoveUp = 0.01f;
    float timeMoveDown = 0.1f;
    float moveDuration = 0.3f;
    float moveDurationWalk = 0.8f;
    float waitTime = 0.3f;
    float offsetPosX = 0.5f;
    bool isLockMovePlayer = false;
    int indexOccupedCell = -100;
    int indexOldOccupedCell = -100;
    engine::Vec3 startPosition;

    // Camera.
    engine::Camera* mainCamera = nullptr;
    engine::Vec2 movementBoundsX;
    engine::Vec2 movementBoundsY;
    engine::Vec3 targetVelocity;
    bool isTouching = false;
    float movementSpeed = 1;
    float smoothStopSpeed = 2;
    engine::Vec2 screenEdgeBuffer;
    engine::Vec3 startCameraPoint;
    engine::Vec3 endCameraPoint;
    bool isMovingToPoint = false;
    float moveTimeElapsed = 0;
    float cameraMoveDuration = 0.3f;
    engine::AnimationCurve moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vec3 playerCameraPoint;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void InitializePlayer();
    void ChangeWeapon(bool sound);
    Cell* FindClosestCell();
    void HighlightAvailableCells(bool flag);
    void CheckCellObjects();
    void ToDoAfterMove(TODO_ROOMS effect);
    void ProceedGameOver();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // A landing's move and effect are running: presses wait for them.
    bool isResolving() const { return resolving; }
    // Melee: the hero's gun is no firearm, so it walks up to an enemy.
    bool HasMeleeWeapon() const;
    // The hero model shown now, if any.
    PlayerController* Model() const;

    // Camera (the opening fly-over is started once by the board).
    void MoveCameraOnStartToPoint(engine::Vec3 start, engine::Vec3 endTmp, engine::Vec3 player,
                                  float duration);
    void SetCameraPosition(engine::Vec3 point);
    void MoveCamera(engine::Vec3 delta);
    void SmoothMoveCamera();
    void FollowObjectIfNearEdge();

private:
    engine::Vec3 PointerWorld() const;
    void ShowPower();
    void PlaceInto(Cell* target, bool move);
    engine::Routine WaitMoveToPosition(float wait);
    engine::Routine MoveToLocalPosition(engine::Vec3 target, float duration);
    engine::Routine SmoothMoveCoroutine(engine::Transform* object, engine::Vec3 from,
                                        engine::Vec3 to, float duration);
    engine::Routine MoveWithEase(engine::Transform* object, engine::Vec3 start, engine::Vec3 target,
                                 TODO_ROOMS effect, float wait);
    engine::Routine MoveWithEaseWalk(engine::Transform* object, engine::Vec3 start,
                                     engine::Vec3 target, TODO_ROOMS effect);
    engine::Routine ShowNextRoomTutorial();
    engine::Routine MoveCameraToBackPoint(float duration);
    void PanCamera();

    // The entry being resolved; it leaves its room's list at the landing.
    CellObject cellObject;
    engine::Coroutine liftRoutine;
    bool resolving = false;
};

}  // namespace lastwall
