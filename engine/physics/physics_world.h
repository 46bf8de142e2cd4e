#pragma once

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/contact_handlers.h"
#include "engine/physics/physics2d.h"

namespace engine {

class Collider2D;
class PhysicsRecorder;
class Rigidbody2D;
class Transform;

// The physics world of one runtime, over Box2D: made on first use, stepped by the runtime's
// physics hook and dropped with the runtime. No Box2D callback reaches game code: contacts are
// gathered after each step and delivered once the world is at rest, so handlers may change
// anything; what they change reaches Box2D at the next step or query.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world, made (and hooked to its physics steps) on first use.
    static PhysicsWorld& Current();
    static std::shared_ptr<PhysicsWorld> CurrentShared();
    // The current runtime's world when one was made, else none.
    static PhysicsWorld* Existing();

    // One fixed step: moved transforms in, the simulation, poses out, contacts delivered.
    void Step(float dt);
    // Brings moved transforms and changed colliders and bodies into Box2D.
    void Sync();

    std::vector<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                      bool firstOnly);
    std::vector<RaycastHit2D> OverlapShape(const b2Shape& shape, Vec2 centre, int layerMask);
    std::vector<RaycastHit2D> OverlapPoint(Vec2 point, int layerMask);

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // Presses of the primary pointer on colliders; run after the UI has had the frame's input.
    void ProcessPointer();

    // Called by the components.
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void MarkDirty(Collider2D* collider);
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void SimulationChanged(Rigidbody2D* body);
    void BodyTypeChanged(Rigidbody2D* body);
    void UpdateMass(Rigidbody2D* body);

    b2World& box2d() { return world_; }
    // Benchmarks only: none (the default) records nothing.
    void SetRecorder(PhysicsRecorder* recorder) { recorder_ = recorder; }

private:
    class ContactFilter : public b2ContactFilter {
    public:
        explicit ContactFilter(const PhysicsWorld& world) : world_(world) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        const PhysicsWorld& world_;
    };
    struct Pose {
        b2Vec2 position;
        float angle = 0;  // radians
        bool flipped = false;
        bool finite = true;
    };
    // A touching pair as found after a step; `a` was made before `b`.
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        Vec2 point, normal;
        int points;
    };
    struct Contact {
        Handle<Collider2D> a, b;
        bool trigger;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        Handle<Collider2D> self, other;
        Vec2 point, normal;
        int points;
    };
    struct Press {
        Handle<Collider2D> collider;  // none when the press met no collider or the UI took it
        int pointer = 0;              // finger id, or -1 for the mouse
        bool active = false;
    };

    static Pose PoseOf(const Transform& t);
    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void KeepShapeInputs(Collider2D& collider);
    // The loose colliders on `moved` and below it, into `reached_`.
    void Reach(const Transform& moved);
    void Rebuild(Collider2D& collider);
    void DropFixture(Collider2D& collider);
    Rigidbody2D* CarrierOf(const Collider2D& collider) const;
    void WritePoses();
    void GatherTouches(std::vector<Pair>& out);
    void GatherTriggers(std::vector<Pair>& out);
    std::vector<Event> DiffContacts(std::vector<Pair>& touches);
    void Deliver(const Event& event);
    void DropContactsOf(const Collider2D& collider);
    bool Accepts(const Collider2D* collider, int layerMask) const;
    // The query trees, one a layer, so a query walks only the layers of its mask.
    void Track(Collider2D& collider);
    void Untrack(Collider2D& collider);
    void TrackFixtures(const b2Body& body);
    template <class Query>
    void QueryLayers(int layerMask, const b2AABB& box, Query& query) const;

    b2World world_;
    ContactFilter filter_{*this};
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> dirty_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> scratch_;
    std::unordered_multimap<const Transform*, Collider2D*> onTransform_;
    uint64_t joined_ = 0;
    std::vector<Transform*> moved_;
    std::vector<Collider2D*> reached_;
    uint64_t syncedClock_ = ~uint64_t{0};
    uint64_t syncedLayerClock_ = 0;
    b2DynamicTree layerTrees_[32];
    uint32_t ignoredLayers_[32] = {};
    std::map<std::pair<int, int>, Contact> contacts_;
    Press press_;
    PhysicsRecorder* recorder_ = nullptr;
};

}  // namespace engine
