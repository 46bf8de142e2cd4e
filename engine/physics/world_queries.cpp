// Ray casts and overlaps over the query trees of the layers in their mask. Hits are sorted by
// the colliders were made, so a seeded run repeats exactly whatever the tree's shape.
#include <box2d/b2_distance.h>
#include <algorithm>
#include <bit>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_recorder.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

// Rays longer than this are cut here (an infinite ray reaches every collider anyway).
constexpr float kLongestRay = 100000;

Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

RaycastHit2D HitOn(Collider2D* c, Vec2 point, Vec2 normal, float distance, float fraction) {
    return {c, c->attachedRigidbody(), c->transform(), point, normal, distance, fraction};
}

// Equal distances are common, as every hit around a ray's origin has distance 0, so the instance
// ID settles the order.
void SortHits(std::vector<RaycastHit2D>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
}

}  // namespace

// Takes the set bits from the lowest up, since bits & (bits - 1) clears the lowest one: mask 20
// visits layers 2 and 4. Proxy ids have meaning only within their own tree, so query.tree must be
// set before each walk. The unsigned copy lets a mask of -1 cover all 32 layers.
template <class Query>
void PhysicsWorld::QueryLayers(int layerMask, const b2AABB& box, Query& query) const {
    for (unsigned bits = static_cast<unsigned>(layerMask); bits; bits &= bits - 1) {
        query.tree = &layerTrees_[std::countr_zero(bits)];
        query.tree->Query(&query, box);
    }
}

// A body with simulation off keeps its place in the query trees but is never found.
bool PhysicsWorld::Accepts(const Collider2D* c, int layerMask) const {
    return c->live_ && c->fixture_ && c->fixture_->GetBody()->IsEnabled() &&
           LayerMask::Contains(layerMask, c->gameObject()->layer());
}

// The direction may have any length; a near-zero one or a negative distance finds nothing. A
// distance of 0 becomes a point test at the origin.
std::vector<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                int layerMask, bool firstOnly) {
    float length = direction.Length();
    if (length < 1e-6f || distance < 0) return {};
    Sync();
    Vec2 dir = direction / length;
    float reach = std::min(distance, kLongestRay);
    if (reach <= 0) return OverlapPoint(origin, layerMask);

    struct Cast {
        const PhysicsWorld& world;
        const b2DynamicTree* tree;
        b2Vec2 origin;
        int layerMask;
        bool firstOnly;
        float nearest;
        std::vector<std::pair<b2Fixture*, b2RayCastOutput>> hits;
        // The value returned tells the tree how much of the ray still matters: input.maxFraction
        // leaves it as it is, a smaller value clips it, and 0 ends the walk.
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            auto* c = static_cast<Collider2D*>(tree->GetUserData(proxyId));
            if (!world.Accepts(c, layerMask)) return input.maxFraction;
            b2Fixture* f = c->fixture_;
            b2RayCastOutput out;
            if (!f->RayCast(&out, input, 0)) {
                // Box2D misses a ray that starts inside a shape: it hits there, at once.
                if (!f->TestPoint(origin)) return input.maxFraction;
                out.fraction = 0;
                // No surface was crossed, so the normal is set to point back along the ray.
                out.normal = -(input.p2 - input.p1);
                out.normal.Normalize();
            }
            hits.push_back({f, out});
            if (!firstOnly) return input.maxFraction;
            // Clipping to 0 would end the cast before other shapes around the origin.
            nearest = std::min(nearest, std::max(out.fraction, 1e-7f));
            return nearest;
        }
    };
    Cast cast{*this, nullptr, {origin.x, origin.y}, layerMask, firstOnly, 1, {}};
    b2RayCastInput input;
    input.p1 = {origin.x, origin.y};
    input.p2 = {origin.x + dir.x * reach, origin.y + dir.y * reach};
    input.maxFraction = 1;
    if (recorder_) recorder_->Raycast(world_, input.p1, input.p2, layerMask, firstOnly);
    // Only the mask's layers, lowest first.
    for (unsigned bits = static_cast<unsigned>(layerMask); bits; bits &= bits - 1) {
        cast.tree = &layerTrees_[std::countr_zero(bits)];
        // The clip carries over from tree to tree: after a hit at 0.3 in one layer, the next is
        // searched only up to 0.3. Without firstOnly, nearest stays 1.
        input.maxFraction = cast.nearest;
        cast.tree->RayCast(&cast, input);
    }

    std::vector<RaycastHit2D> hits;
    hits.reserve(cast.hits.size());
    for (auto& [fixture, out] : cast.hits) {
        // Fractions are of the cut ray, not of the distance asked for: 0.2 on a reach of 50 is 10.
        float d = out.fraction * reach;
        hits.push_back(HitOn(ColliderOf(fixture), origin + dir * d, {out.normal.x, out.normal.y}, d,
                             out.fraction));
    }
    SortHits(hits);
    // Farther hits met before the nearest one are still in the list, so it can be cut only after
    // sorting.
    if (firstOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

// The shape is used with an identity transform, so its coordinates must already be in world space.
// `centre` does not place it; it is the point from which distances and normals are measured.
std::vector<RaycastHit2D> PhysicsWorld::OverlapShape(const b2Shape& shape, Vec2 centre,
                                                     int layerMask) {
    Sync();
    struct Query {
        const PhysicsWorld& world;
        const b2DynamicTree* tree;
        int layerMask;
        std::vector<b2Fixture*> found;
        bool QueryCallback(int32 proxyId) {
            auto* c = static_cast<Collider2D*>(tree->GetUserData(proxyId));
            if (world.Accepts(c, layerMask)) found.push_back(c->fixture_);
            return true;
        }
    };
    Query query{*this, nullptr, layerMask, {}};
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    if (recorder_) recorder_->Overlap(world_, shape, layerMask);
    QueryLayers(layerMask, box, query);

    const bool circle = shape.GetType() == b2Shape::e_circle;
    b2Vec2 at(centre.x, centre.y);
    std::vector<RaycastHit2D> hits;
    for (b2Fixture* f : query.found) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        // Circles skip this test; the distance check further down decides for them.
        if (!circle && !b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, xf)) continue;
        // The collider's point nearest the centre (the centre itself when inside), measured
        // on the shape itself, not on Box2D's skin around polygons.
        b2DistanceInput in;
        in.proxyA.Set(&at, 1, 0);
        in.proxyB.Set(f->GetShape(), 0);
        // Clears the radius in the proxy only. For a polygon that removes the skin; a circle
        // shrinks to its centre, and its radius is put back below.
        in.proxyB.m_radius = 0;
        in.transformA = identity;
        in.transformB = xf;
        in.useRadii = false;
        b2SimplexCache cache;
        // b2Distance reads the cache as a starting guess, so it must be marked empty.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        float d = out.distance;
        Vec2 point{out.pointB.x, out.pointB.y};
        // Moves from the circle's centre to its rim: with radius 1 and a centre 3 away, the point
        // shifts 1 towards the query and d becomes 2.
        if (f->GetShape()->GetType() == b2Shape::e_circle) {
            float r = f->GetShape()->m_radius;
            Vec2 away = (centre - point).Normalized();
            point = point + away * r;
            d -= r;
        }
        // The small margin keeps shapes that just touch the query circle from being lost to
        // rounding.
        if (circle && d > shape.m_radius + 10 * b2_epsilon) continue;
        // A centre within the collider has no nearest side, so the hit gets distance 0 and a zero
        // normal.
        bool inside = d <= 0;
        if (inside) point = centre;
        Vec2 normal = inside ? Vec2{} : (centre - point).Normalized();
        hits.push_back(HitOn(ColliderOf(f), point, normal, inside ? 0 : d, 0));
    }
    SortHits(hits);
    return hits;
}

// Queries the trees with a box of no size, then lets TestPoint decide on the real shape. All hits
// have distance 0, so they come out in order of instance ID.
std::vector<RaycastHit2D> PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) {
    Sync();
    struct Query {
        const PhysicsWorld& world;
        const b2DynamicTree* tree;
        int layerMask;
        b2Vec2 point;
        std::vector<b2Fixture*> found;
        bool QueryCallback(int32 proxyId) {
            auto* c = static_cast<Collider2D*>(tree->GetUserData(proxyId));
            if (world.Accepts(c, layerMask) && c->fixture_->TestPoint(point))
                found.push_back(c->fixture_);
            return true;
        }
    };
    Query query{*this, nullptr, layerMask, {point.x, point.y}, {}};
    b2AABB box;
    box.lowerBound = box.upperBound = query.point;
    if (recorder_) recorder_->OverlapPoint(world_, query.point, layerMask);
    QueryLayers(layerMask, box, query);
    std::vector<RaycastHit2D> hits;
    for (b2Fixture* f : query.found) hits.push_back(HitOn(ColliderOf(f), point, {}, 0, 0));
    SortHits(hits);
    return hits;
}

}  // namespace engine
