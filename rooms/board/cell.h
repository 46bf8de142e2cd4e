#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/contact_handlers.h"
#include "rooms/board/level_data.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace lastwall {

// One room of the board: its object stack, the layout of its objects, and the borders shown
// while the hero is dragged (red: the hero is over it or stands in it; green: it takes the hero).
// Its body is simulated only while it may highlight, so its overlaps are seen only in a drag.
class Cell : public engine::Component, public engine::ITriggerHandler2D {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::vector<std::shared_ptr<engine::Sprite>> spriteList;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::BoxCollider2D> box;
    engine::Handle<engine::GameObject> room_borderRed;
    engine::Handle<engine::GameObject> room_borderGreen;
    engine::Handle<engine::GameObject> room_empty;
    bool canHighlight = false;
    bool isHighlighted = false;
    bool isReadyToGetPlayer = false;
    bool isOccupied = false;
    bool isLockedByEmpty = false;
    engine::Handle<engine::GameObject> currentObject;
    engine::Handle<engine::GameObject> playerObj;
    // The level record's own list of this room: entries taken here leave the record too.
    std::shared_ptr<std::vector<CellObject>> cellObjects;
    int numOrderCell = 0;
    bool isMiniRooms = false;
    // The room's inside in its own space (its picture less the stone frame): the objects' labels
    // and the fallen units stay within it.
    engine::Rect inside{-1.5f, -0.6f, 3, 1.5f};

    void Start() override;

    void PlaceObject(engine::GameObject* obj, int numPlace, int countObjects, bool miniRooms);
    void CanHighlight(bool flag);
    void HighlightCell(bool highlight, bool valid);
    void HighlightCloseCell();
    void Highlight_isOccupiedCell();
    void ClearCell();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // How far a box, given by its world corners, has to move to lie in the room's inside; one
    // larger than the inside is centred on it. Zero when it lies inside.
    engine::Vec3 ShiftInside(engine::Vec3 worldMin, engine::Vec3 worldMax) const;

    // More than 0.55 of `hero`'s box lies inside `room`'s.
    static bool IsOverlappingByHalf(const engine::Collider2D& hero, const engine::Collider2D& room);

private:
    void Borders(bool red, bool green);
    bool IsHero(const engine::Collider2D* other) const;
};

}  // namespace lastwall
