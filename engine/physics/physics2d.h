#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One hit of a query. The pointers are valid until the end of the frame.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    // Where the query met the collider: on a ray, the entry point (the origin for a ray that
    // starts inside); in an overlap, the collider's point nearest the centre.
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    // Distance over the query's length (0 in an overlap).
    float fraction = 0;

    GameObject* gameObject() const;
    explicit operator bool() const { return collider != nullptr; }
};

// Queries of the current runtime's physics world. Hits come nearest first, ties in the order
// the colliders were made. Triggers are found; disabled colliders, bodies with simulation off
// and inactive objects never are. Transforms moved since the last step are seen.
class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // A ray that starts inside a collider hits it first, at distance 0 with the normal against
    // the ray. A zero direction or a negative distance finds nothing.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                int layerMask = LayerMask::kAllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                float distance = kInfinity,
                                                int layerMask = LayerMask::kAllLayers);
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = LayerMask::kAllLayers);

    // Overlaps (the casts of length 0): every collider touching the shape.
    static std::vector<RaycastHit2D> OverlapCircleAll(Vec2 point, float radius,
                                                      int layerMask = LayerMask::kAllLayers);
    static Collider2D* OverlapCircle(Vec2 point, float radius,
                                     int layerMask = LayerMask::kAllLayers);
    // `angle` in degrees.
    static std::vector<RaycastHit2D> OverlapBoxAll(Vec2 point, Vec2 size, float angle,
                                                   int layerMask = LayerMask::kAllLayers);
    static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angle,
                                  int layerMask = LayerMask::kAllLayers);
    static std::vector<RaycastHit2D> OverlapPointAll(Vec2 point,
                                                     int layerMask = LayerMask::kAllLayers);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::kAllLayers);

    // Which layers touch solidly (all pairs unless ignored); triggers report on every layer.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);
};

}  // namespace engine
