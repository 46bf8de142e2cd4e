#pragma once

#include <box2d/box2d.h>

namespace engine {

// Sees each query the physics world puts to Box2D and each step, once the world's bodies are in
// place for it, so a benchmark can replay a frame on Box2D alone. With none set the world pays
// one pointer test per query and step.
class PhysicsRecorder {
public:
    virtual ~PhysicsRecorder() = default;
    virtual void Raycast(const b2World& world, b2Vec2 from, b2Vec2 to, int layerMask,
                         bool firstOnly) = 0;
    // `shape` in world coordinates.
    virtual void Overlap(const b2World& world, const b2Shape& shape, int layerMask) = 0;
    virtual void OverlapPoint(const b2World& world, b2Vec2 point, int layerMask) = 0;
    virtual void Stepping(const b2World& world, float dt) = 0;
    virtual void Stepped(const b2World& world) = 0;
};

}  // namespace engine
