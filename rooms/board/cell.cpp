/*
 * Turns the overlaps of the dragged hero with one room into red or green borders and the flags
 * behind them. The trigger callbacks measure the overlap with IsOverlappingByHalf, then hand over
 * to HighlightCloseCell (red, ready to get the hero) or HighlightCell (green). CanHighlight
 * switches the body that makes those callbacks possible, and on switching off it locks a room
 * whose stack has run out; nothing here lifts that lock, and each callback tests it first.
 * PlaceObject and ShiftInside handle the layout within the room.
 */
#include "rooms/board/cell.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "rooms/board/board_layout.h"

namespace lastwall {

namespace {
constexpr const char* kPrefix = "Cell:: ";

// The length two intervals share, held at 0 when they lie apart: [0, 2] and [1.5, 4] share 0.5.
float Overlap(float minA, float maxA, float minB, float maxB) {
    return std::max(0.0f, std::min(maxA, maxB) - std::max(minA, minB));
}

// The move that brings [lo, hi] within [min, max], or centres it there when it is the larger.
float ShiftInto(float lo, float hi, float min, float max) {
    // The size test comes first, since an interval that is too long would fail one of the edge
    // tests whichever way it moved. Against [-1.5, 1.5], [-2, -1] moves by 0.5 and [-2, 3] by
    // -0.5, to its centre.
    if (hi - lo > max - min) return (min + max - lo - hi) * 0.5f;
    if (lo < min) return min - lo;
    if (hi > max) return max - hi;
    return 0;
}
}  // namespace

void Cell::Start() {
    if (spriteRenderer && !spriteList.empty())
        spriteRenderer->sprite =
            spriteList[engine::Random::Range(0, static_cast<int>(spriteList.size()))];
    if (room_empty) room_empty->SetActive(false);
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    if (rb) rb->SetSimulated(canHighlight);
}

void Cell::PlaceObject(engine::GameObject* obj, int numPlace, int countObjects, bool miniRooms) {
    engine::Log::Debug(kPrefix, "PlaceObject ", obj->name(), " numPlace=", numPlace,
                       " count=", countObjects, " room=", numOrderCell);
    if (miniRooms) isMiniRooms = true;
    currentObject = obj;
    obj->transform()->SetParent(transform(), false);
    const bool hero = obj->CompareTag("Player");
    if (hero) playerObj = obj;
    const float x = ObjectLocalX(hero, numPlace, countObjects, isMiniRooms);
    obj->transform()->SetLocalPosition({x, -0.3f, 0});
    // Placing anything marks the room free, so a caller that places the hero has to set isOccupied
    // afterwards.
    isOccupied = false;
}

void Cell::Borders(bool red, bool green) {
    if (room_borderRed) room_borderRed->SetActive(red);
    if (room_borderGreen) room_borderGreen->SetActive(green);
}

void Cell::CanHighlight(bool flag) {
    canHighlight = flag;
    if (rb) rb->SetSimulated(flag);
    // The lock needs a stack that was handed over and is now empty, and no hero standing in the
    // room.
    if (!flag && cellObjects && cellObjects->empty() && !isOccupied) {
        isLockedByEmpty = true;
        if (room_empty) room_empty->SetActive(true);
        if (rb) rb->SetSimulated(false);
    }
}

void Cell::HighlightCell(bool highlight, bool valid) {
    if (canHighlight && !isLockedByEmpty) {
        isHighlighted = highlight;
        if (highlight && valid) {
            Borders(false, true);
            return;
        }
        if (highlight) {
            Borders(true, false);
            return;
        }
    }
    // Reached for a plain switch-off, and also when the room is locked or may not highlight; in
    // that case isHighlighted keeps its last value.
    Borders(false, false);
    isReadyToGetPlayer = false;
}

void Cell::HighlightCloseCell() {
    if (isOccupied) return;
    Borders(true, false);
    isReadyToGetPlayer = true;
}

void Cell::Highlight_isOccupiedCell() {
    if (isLockedByEmpty) return;
    engine::Log::Debug(kPrefix, "Highlight_isOccupiedCell ", numOrderCell);
    Borders(true, false);
    isReadyToGetPlayer = true;
}

void Cell::ClearCell() {
    currentObject = nullptr;
    isOccupied = false;
}

engine::Vec3 Cell::ShiftInside(engine::Vec3 worldMin, engine::Vec3 worldMax) const {
    const engine::Transform* room = transform();
    // The corners are sorted again per axis below, because a mirrored room swaps which one is the
    // lower.
    const engine::Vec3 lo = room->InverseTransformPoint(worldMin);
    const engine::Vec3 hi = room->InverseTransformPoint(worldMax);
    const engine::Vec3 local{
        ShiftInto(std::min(lo.x, hi.x), std::max(lo.x, hi.x), inside.x, inside.x + inside.width),
        ShiftInto(std::min(lo.y, hi.y), std::max(lo.y, hi.y), inside.y, inside.y + inside.height),
        0};
    // Subtracting two transformed points cancels the room's position, which leaves the move as a
    // world vector.
    return room->TransformPoint(lo + local) - room->TransformPoint(lo);
}

bool Cell::IsOverlappingByHalf(const engine::Collider2D& hero, const engine::Collider2D& room) {
    const engine::Bounds a = hero.bounds();
    const engine::Bounds b = room.bounds();
    const float x = Overlap(a.min().x, a.max().x, b.min().x, b.max().x);
    const float y = Overlap(a.min().y, a.max().y, b.min().y, b.max().y);
    const float area = (a.max().x - a.min().x) * (a.max().y - a.min().y);
    // Measured against the hero's own area: for a 1 by 1 hero, a shared 0.8 by 0.7 gives 0.56 and
    // passes.
    return x * y > 0.55f * area;
}

bool Cell::IsHero(const engine::Collider2D* other) const {
    return other && other->gameObject()->CompareTag("Player");
}

void Cell::OnTriggerStay2D(engine::Collider2D* other) {
    if (isLockedByEmpty) {
        HighlightCell(false, false);
        return;
    }
    if (!IsHero(other) || !box) return;
    if (IsOverlappingByHalf(*other, *box)) {
        HighlightCloseCell();
    } else {
        HighlightCell(true, true);
        // Clearing this lets HighlightCloseCell, which returns early for an occupied room, react
        // once the hero comes closer.
        isOccupied = false;
    }
}

void Cell::OnTriggerEnter2D(engine::Collider2D* other) {
    if (isLockedByEmpty) {
        HighlightCell(false, false);
        return;
    }
    engine::Log::Debug(kPrefix, "OnTriggerEnter2D ", numOrderCell);
    if (IsHero(other) && box && IsOverlappingByHalf(*other, *box)) {
        engine::Log::Debug(kPrefix, "OnTriggerEnter2D hero over room ", numOrderCell);
        HighlightCloseCell();
    }
}

void Cell::OnTriggerExit2D(engine::Collider2D* other) {
    if (isLockedByEmpty) {
        HighlightCell(false, false);
        return;
    }
    currentObject = nullptr;
    isOccupied = false;
    engine::Log::Debug(kPrefix, "OnTriggerExit2D ", numOrderCell);
    if (!IsHero(other)) return;
    if (isHighlighted) {
        // In a room that may highlight, HighlightCell(true, true) returns before its own reset of
        // this flag, so it is cleared here.
        isReadyToGetPlayer = false;
        engine::Log::Debug(kPrefix, "OnTriggerExit2D hero left room ", numOrderCell);
    }
    HighlightCell(true, true);
}

}  // namespace lastwall
