/*
 * Mirrors transforms, bodies and colliders into one Box2D world per runtime. Add gives a rigidbody
 * its b2Body at once but only lists a collider as dirty; Sync later turns that list into fixtures
 * through Rebuild. A fixture hangs on the nearest live body up the hierarchy or, with none, on a
 * static holder body of its own, and Track files its bounding box in the tree of its layer. Sync
 * uses change clocks and stamps to skip what has not moved, and places bodies before colliders
 * because fixtures are measured in the body's frame.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {

// The runtime pointer serves as an identity and is never followed. The world is held weakly, so
// this list does not keep it alive after its runtime's hook is gone.
struct WorldEntry {
    const Runtime* runtime;
    std::weak_ptr<PhysicsWorld> world;
};
std::vector<WorldEntry>& Worlds() {
    static std::vector<WorldEntry> worlds;
    return worlds;
}

// A collider's shape in the frame of the body that carries it.
struct Shape {
    b2PolygonShape box;
    b2CircleShape circle;
    bool isBox = true;
    bool valid = false;
    // The four corners of a box, or a circle's centre and radius. SyncCollider compares them with
    // the collider's stored key to decide whether the fixture still fits.
    Vec2 key[4];
    const b2Shape* get() const { return isBox ? static_cast<const b2Shape*>(&box) : &circle; }
};

Vec2 Rotate(Vec2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

bool Near(float a, float b) {
    // The tolerance grows with the value: about 0.00001 near 0 and 0.001 near 100. NaN compares
    // false and so counts as a change.
    return std::abs(a - b) <= 1e-5f * (1 + std::abs(a));
}

constexpr float kSmallest = 0.0025f;  // half of Box2D's slop: anything thinner is no shape

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0, -9.81f)) {
    world_.SetContactFilter(&filter_);
}

PhysicsWorld::~PhysicsWorld() = default;

std::shared_ptr<PhysicsWorld> PhysicsWorld::CurrentShared() {
    Runtime& runtime = Runtime::Current();
    auto& worlds = Worlds();
    // Dead entries go first, so a new runtime at a reused address cannot match the world of an old
    // one.
    std::erase_if(worlds, [](const WorldEntry& e) { return e.world.expired(); });
    for (auto& entry : worlds)
        if (entry.runtime == &runtime) return entry.world.lock();
    auto world = std::make_shared<PhysicsWorld>();
    // The hook keeps the world alive for as long as the runtime.
    runtime.AddPhysicsHook([world](float dt) { world->Step(dt); });
    worlds.push_back({&runtime, world});
    // Captures no world: it looks up the one of whichever runtime is current at the call, and does
    // nothing if there is none instead of making one.
    EventSystem::SetWorldPointerHandler([] {
        if (PhysicsWorld* w = Existing()) w->ProcessPointer();
    });
    return world;
}

PhysicsWorld& PhysicsWorld::Current() {
    // Queries ask for the world hundreds of times a frame: the last answer holds while its
    // runtime is current and the world alive.
    static const Runtime* lastRuntime = nullptr;
    // The raw pointer beside this is used only after the weak one shows the world is still alive,
    // which also covers a new runtime at the old address.
    static std::weak_ptr<PhysicsWorld> last;
    static PhysicsWorld* lastWorld = nullptr;
    const Runtime* runtime = &Runtime::Current();
    if (runtime == lastRuntime && !last.expired()) return *lastWorld;
    std::shared_ptr<PhysicsWorld> world = CurrentShared();
    lastRuntime = runtime;
    last = world;
    lastWorld = world.get();
    return *world;
}

// Looks up without creating, unlike Current, and returns null when there is no runtime or it has
// no world yet.
PhysicsWorld* PhysicsWorld::Existing() {
    if (!Runtime::HasCurrent()) return nullptr;
    const Runtime* runtime = &Runtime::Current();
    for (auto& entry : Worlds())
        if (entry.runtime == runtime)
            if (auto world = entry.world.lock()) return world.get();
    return nullptr;
}

bool PhysicsWorld::ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers are found by the world's own pass after each step, whatever the bodies.
    if (a->IsSensor() || b->IsSensor()) return false;
    // Rebuild stores the collider in the fixture's user data, so each fixture that gets here leads
    // back to its object and layer.
    auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
    return !world_.GetIgnoreLayerCollision(ca->gameObject()->layer(), cb->gameObject()->layer());
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics2D:: layers ", layer1, " and ", layer2, " are not both in 0..31");
        return;
    }
    // Each pair is stored in both directions, so lookups may come in either order. Ignoring 8 and
    // 9 sets bit 9 in entry 8 and bit 8 in entry 9. The unsigned 1u keeps layer 31 out of the sign
    // bit.
    auto set = [&](int a, int b) {
        ignoredLayers_[a] = ignore ? ignoredLayers_[a] | (1u << b) : ignoredLayers_[a] & ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (ignoredLayers_[layer1] >> layer2) & 1u;
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Log::Error("Physics2D:: refused a non-finite gravity");
        return;
    }
    world_.SetGravity({gravity.x, gravity.y});
}

// ---------------------------------------------------------------------------------------------
// Components entering and leaving

void PhysicsWorld::Add(Collider2D* collider) {
    // Adding a listed collider again only marks it dirty; its order and the transform counts
    // change on the first Add alone, to be undone once by Remove.
    collider->live_ = true;
    collider->own_ = collider->transform();
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) {
        colliders_.push_back(collider);
        // Joining order, by which Sync sorts the colliders it reaches so that they are handled in
        // a repeatable sequence.
        collider->order_ = ++joined_;
        onTransform_.emplace(collider->own_, collider);
        ++collider->own_->colliders_;
        collider->own_->CountColliders(1);
    }
    MarkDirty(collider);
}

void PhysicsWorld::Remove(Collider2D* collider) {
    // Cleared first, so that MarkDirty ignores the collider from here on.
    collider->live_ = false;
    DropFixture(*collider);
    if (std::erase(colliders_, collider) > 0) {
        // Searched under own_, the key used at insertion. Several colliders may share a transform,
        // so the loop looks for this one, and it stops after the erase because the iterator is no
        // longer valid.
        auto [first, last] = onTransform_.equal_range(collider->own_);
        for (auto it = first; it != last; ++it)
            if (it->second == collider) {
                onTransform_.erase(it);
                --collider->own_->colliders_;
                collider->own_->CountColliders(-1);
                break;
            }
    }
    // The list holds raw pointers, so a collider that leaves must not stay in it until the next
    // Sync.
    std::erase(dirty_, collider);
    collider->dirty_ = false;
}

// The flag keeps a collider from being listed twice, however many changes it has between two
// syncs.
void PhysicsWorld::MarkDirty(Collider2D* collider) {
    if (collider->dirty_ || !collider->live_) return;
    collider->dirty_ = true;
    dirty_.push_back(collider);
}

void PhysicsWorld::Add(Rigidbody2D* body) {
    if (body->body_) return;
    body->own_ = body->transform();
    Pose pose = PoseOf(*body->transform());
    b2BodyDef def;
    def.type = body->type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : body->type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                           : b2_staticBody;
    // With a non-finite pose the body starts at Box2D's defaults, the origin and angle 0.
    if (pose.finite) {
        def.position = pose.position;
        def.angle = pose.angle;
    }
    def.linearVelocity = {body->velocity_.x, body->velocity_.y};
    def.angularVelocity = body->angularVelocity_ * kDeg2Rad;
    def.gravityScale = body->gravityScale_;
    def.enabled = body->simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(body);
    body->body_ = world_.CreateBody(&def);
    body->live_ = true;
    // The stamp and pose just used are noted, so the next SyncBody does not take the body's
    // creation for a move.
    body->syncedStamp_ = body->transform()->changeStamp();
    body->syncedPosition_ = {def.position.x, def.position.y};
    body->syncedAngle_ = def.angle;
    UpdateMass(body);
    if (body->pendingForce_.x != 0 || body->pendingForce_.y != 0)
        body->body_->ApplyForceToCenter({body->pendingForce_.x, body->pendingForce_.y}, true);
    if (body->pendingTorque_ != 0) body->body_->ApplyTorque(body->pendingTorque_, true);
    // Force and torque gathered before the body existed are handed over once; cleared here, they
    // do not act again if the component is removed and added back.
    body->pendingForce_ = {};
    body->pendingTorque_ = 0;
    bodies_.push_back(body);
    // Colliders below it now belong to it.
    for (Collider2D* c : body->gameObject()->GetComponentsInChildren<Collider2D>(false))
        MarkDirty(c);
}

void PhysicsWorld::Remove(Rigidbody2D* body) {
    // Must be false before the colliders are rebuilt, or CarrierOf would choose this body again.
    body->live_ = false;
    std::erase(bodies_, body);
    if (!body->body_) return;
    // A body that comes back (a pooled copy) starts at rest.
    body->velocity_ = {};
    body->angularVelocity_ = 0;
    for (Collider2D* c : colliders_)
        if (c->body_ == body) {
            // Fixtures go before the body: DestroyBody would free them itself and leave each
            // collider with a dangling fixture_. Marked dirty, the colliders find another carrier
            // or get a holder at the next Sync.
            DropFixture(*c);
            MarkDirty(c);
        }
    world_.DestroyBody(body->body_);
    body->body_ = nullptr;
}

void PhysicsWorld::SimulationChanged(Rigidbody2D* body) {
    if (!body->body_) return;
    body->body_->SetEnabled(body->simulated_);
    if (body->simulated_) {
        body->syncedStamp_ = 0;  // catch up with moves made while out of the world
        return;
    }
    // Switching simulation off forgets the contacts of the carried colliders, without calling a
    // handler here. The fixtures stay, ready for when it is switched on again.
    for (Collider2D* c : colliders_)
        if (c->body_ == body) DropContactsOf(*c);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D* body) {
    if (!body->body_) return;
    body->body_->SetType(body->type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                         : body->type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                     : b2_staticBody);
    // SetType makes Box2D recompute the mass from fixture densities, which are all 0 here, so the
    // real mass has to be set again.
    UpdateMass(body);
}

// Treats the fixtures as one plate of even density that weighs mass_. Triggers count too, and
// overlapping areas count twice. With no fixture the centre is the body's origin and the inertia
// 0, so torque does not turn it.
void PhysicsWorld::UpdateMass(Rigidbody2D* body) {
    b2Body* b = body->body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // The shapes give the centre and the spread of the mass, never its amount.
    float area = 0, inertia = 0;
    b2Vec2 centre(0, 0);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData unit;
        f->GetShape()->ComputeMass(&unit, 1.0f);
        area += unit.mass;
        centre += unit.mass * unit.center;
        inertia += unit.I;
    }
    b2MassData data;
    data.mass = body->mass_;
    data.center = area > 0 ? (1.0f / area) * centre : b2Vec2(0, 0);
    data.I = 0;
    if (area > 0) {
        // ComputeMass and SetMassData both measure inertia about the body's origin, so it is moved
        // to the centre, scaled to the mass and moved back. A 2 by 1 box centred at (1,0) with
        // mass 3 has area 2 and inertia 2.833; about its centre that is 0.833, scaled 1.25, and
        // back at the origin 4.25.
        float aboutCentre = inertia - area * b2Dot(data.center, data.center);
        data.I = aboutCentre * body->mass_ / area + body->mass_ * b2Dot(data.center, data.center);
    }
    b->SetMassData(&data);
}

void PhysicsWorld::DropContactsOf(const Collider2D& collider) {
    int id = collider.GetInstanceID();
    std::erase_if(contacts_, [id](const auto& entry) {
        return entry.first.first == id || entry.first.second == id;
    });
}

// ---------------------------------------------------------------------------------------------
// Transforms into Box2D

PhysicsWorld::Pose PhysicsWorld::PoseOf(const Transform& t) {
    Pose pose;
    Vec3 p = t.position();
    Quat q = t.rotation();
    Vec3 up = q.Rotate({0, 1, 0}), right = q.Rotate({1, 0, 0});
    pose.position = {p.x, p.y};
    // A turn by a about z takes up to (-sin a, cos a), so this recovers a. At 90 degrees up is
    // (-1,0) and atan2(1,0) gives pi/2.
    pose.angle = std::atan2(-up.x, up.y);
    // The cross product of right and up turns negative when the object is seen from behind: half a
    // turn about y gives right (-1,0), up (0,1) and -1.
    pose.flipped = right.x * up.y - right.y * up.x < 0;
    pose.finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(pose.angle);
    return pose;
}

namespace {

// The collider's shape as seen from `frame`, the carrying body's transform turned by `angle`.
Shape ShapeOf(const Collider2D& c, const Transform& frame, float angle) {
    auto* asBox = ComponentCast<BoxCollider2D>(&c);
    auto* asCircle = ComponentCast<CircleCollider2D>(&c);
    bool isBox = asBox != nullptr;
    Vec2 size = asBox ? asBox->size() : Vec2{}, offset = c.offset();
    float radius = asCircle ? asCircle->radius() : 0.0f;
    Shape shape;
    shape.isBox = isBox;
    const Transform& own = *c.transform();
    Quat q = own.rotation();
    Vec3 scale = own.lossyScale();
    Vec3 origin = &own == &frame ? Vec3{} : frame.position();
    // On the frame's own transform, position is left out, so moving the object cannot disturb the
    // key through rounding. Otherwise the world point is taken relative to the frame and turned
    // back. With the frame at (4,3) turned 90 degrees, a point at (5,3) is (1,0) away and becomes
    // (0,-1).
    auto toFrame = [&](Vec2 local) {
        Vec3 v = &own == &frame ? q.Rotate(Vec3::Scale(scale, Vec3(local)))
                                : own.TransformPoint(Vec3(local)) - origin;
        return Rotate(v.xy(), -angle);
    };
    if (isBox) {
        Vec2 h = size * 0.5f;
        shape.key[0] = toFrame(offset + Vec2{-h.x, -h.y});
        shape.key[1] = toFrame(offset + Vec2{h.x, -h.y});
        shape.key[2] = toFrame(offset + Vec2{h.x, h.y});
        shape.key[3] = toFrame(offset + Vec2{-h.x, h.y});
        // The box is rebuilt from its edges, so scale is already in it: size (2,1) at scale (3,1)
        // gives half extents 3 and 0.5. Corners skewed by a parent become a rectangle with the
        // same edge lengths, turned along the bottom edge.
        Vec2 e1 = shape.key[1] - shape.key[0], e2 = shape.key[3] - shape.key[0];
        float hx = e1.Length() * 0.5f, hy = e2.Length() * 0.5f;
        Vec2 centre = (shape.key[0] + shape.key[2]) * 0.5f;
        shape.valid = size.x > 0 && size.y > 0 && hx >= kSmallest && hy >= kSmallest &&
                      std::isfinite(centre.x) && std::isfinite(centre.y);
        if (shape.valid) shape.box.SetAsBox(hx, hy, {centre.x, centre.y}, std::atan2(e1.y, e1.x));
    } else {
        Vec2 centre = toFrame(offset);
        // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5 at
        // scale (2,-3) becomes 1.5.
        float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
        shape.key[0] = centre;
        // Carrying the radius as a point lets SyncCollider compare both kinds of shape with the
        // same loop.
        shape.key[1] = {r, 0};
        shape.valid = radius > 0 && r >= kSmallest && std::isfinite(centre.x) &&
                      std::isfinite(centre.y) && std::isfinite(r);
        shape.circle.m_p = {centre.x, centre.y};
        shape.circle.m_radius = r;
    }
    return shape;
}

}  // namespace

// Walks up from the collider's own object, so the nearest live body wins. Bodies that have left
// the world are passed over.
Rigidbody2D* PhysicsWorld::CarrierOf(const Collider2D& collider) const {
    for (Transform* t = collider.transform(); t; t = t->parent())
        for (Rigidbody2D* body : t->gameObject()->GetComponents<Rigidbody2D>())
            if (body->live_) return body;
    return nullptr;
}

void PhysicsWorld::DropFixture(Collider2D& c) {
    Rigidbody2D* carrier = c.body_;
    Untrack(c);
    // Destroying a holder takes its fixture with it, so the fixture is destroyed by itself only
    // when it sits on a rigidbody.
    if (c.fixture_ && !c.holder_) c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    if (c.holder_) world_.DestroyBody(c.holder_);
    c.fixture_ = nullptr;
    c.holder_ = nullptr;
    c.body_ = nullptr;
    // Counted as loose while it has no fixture, so the collider pass of Sync can still reach it.
    // Contact records are left alone; they go by instance id and outlast a rebuild.
    c.loose_ = true;
    c.keyed_ = false;
    // Comes last, once the fixture is off the body's list and no longer adds to the area.
    if (carrier) UpdateMass(carrier);
}

void PhysicsWorld::Rebuild(Collider2D& c) {
    const Transform& own = *c.transform();
    // Noted before anything can fail, so a bad pose is reported once per change and not at every
    // Sync.
    c.syncedStamp_ = own.changeStamp();
    Rigidbody2D* carrier = CarrierOf(c);
    const Transform& frame = carrier ? *carrier->transform() : own;
    Pose pose = PoseOf(frame);
    if (!pose.finite) {
        Log::Error("Collider2D:: '", c.name(), "' has a non-finite position; it keeps its last");
        return;
    }
    Shape shape = ShapeOf(c, frame, pose.angle);
    DropFixture(c);
    // The collider stays registered without a fixture, and SyncCollider tries again when its
    // transform changes.
    if (!shape.valid) return;
    b2Body* body = carrier ? carrier->body_ : nullptr;
    if (!body) {
        b2BodyDef def;
        def.position = pose.position;
        def.angle = pose.angle;
        // The default definition is a static body, so a collider without a rigidbody does not move
        // by itself.
        c.holder_ = body = world_.CreateBody(&def);
    }
    b2FixtureDef def;
    def.shape = shape.get();
    // Zero density keeps CreateFixture from recomputing the body's mass; UpdateMass sets it below.
    def.density = 0;
    def.friction = 0.4f;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = body->CreateFixture(&def);
    c.body_ = carrier;
    // A collider on the body's own transform is not loose: SyncBody looks after it, and the
    // collider pass skips it.
    c.loose_ = !carrier || c.transform() != carrier->transform();
    std::copy(std::begin(shape.key), std::end(shape.key), c.shapeKey_);
    if (!carrier) KeepShapeInputs(c);
    Track(c);
    if (carrier) UpdateMass(carrier);
}

void PhysicsWorld::Track(Collider2D& c) {
    const int layer = c.gameObject()->layer();
    // A proxy id has meaning only in the tree that issued it, so a change of layer means leaving
    // the old tree before joining the new one.
    if (c.proxy_ >= 0 && c.proxyLayer_ != layer) Untrack(c);
    if (layer < 0 || layer > 31) return;  // no mask holds it
    b2AABB box;
    c.fixture_->GetShape()->ComputeAABB(&box, c.fixture_->GetBody()->GetTransform(), 0);
    if (c.proxy_ < 0) {
        c.proxy_ = layerTrees_[layer].CreateProxy(box, &c);
        c.proxyLayer_ = layer;
    } else {
        // With zero displacement the tree does not stretch the box ahead of a predicted motion.
        layerTrees_[layer].MoveProxy(c.proxy_, box, b2Vec2_zero);
    }
}

void PhysicsWorld::Untrack(Collider2D& c) {
    // Uses the layer noted when the proxy was made, since the object's layer may have changed
    // since.
    if (c.proxy_ >= 0) layerTrees_[c.proxyLayer_].DestroyProxy(c.proxy_);
    c.proxy_ = -1;
    c.proxyLayer_ = -1;
}

void PhysicsWorld::TrackFixtures(const b2Body& body) {
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        Track(*reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer));
}

void PhysicsWorld::SyncBody(Rigidbody2D& body) {
    uint64_t stamp = body.own_->changeStamp();
    if (!body.body_ || stamp == body.syncedStamp_) return;
    body.syncedStamp_ = stamp;
    // Colliders on the body's own transform move with it; the collider pass leaves them out.
    scratch_.clear();
    for (b2Fixture* f = body.body_->GetFixtureList(); f; f = f->GetNext())
        if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer); !c->loose_)
            scratch_.push_back(c);
    for (Collider2D* c : scratch_) SyncCollider(*c);
    Pose pose = PoseOf(*body.transform());
    if (!pose.finite) {
        Log::Error("Rigidbody2D:: '", body.name(),
                   "' was moved to a non-finite pose; it keeps its last");
        return;
    }
    // A stamp also changes for things that leave the pose alone, such as scale. Moving the body is
    // skipped then.
    if (pose.position.x == body.syncedPosition_.x && pose.position.y == body.syncedPosition_.y &&
        pose.angle == body.syncedAngle_)
        return;
    body.body_->SetTransform(pose.position, pose.angle);
    // The tree boxes are in world coordinates and go stale as soon as the body moves. This also
    // corrects those of fixtures rebuilt above, which were measured at the old pose.
    TrackFixtures(*body.body_);
    body.syncedPosition_ = {pose.position.x, pose.position.y};
    body.syncedAngle_ = pose.angle;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    const Transform& own = *c.own_;
    uint64_t stamp = own.changeStamp();
    if (stamp == c.syncedStamp_) return;
    if (!c.fixture_) {
        Rebuild(c);  // a shape too small to exist may have grown
        return;
    }
    c.syncedStamp_ = stamp;
    const Transform& frame = c.body_ ? *c.body_->transform() : own;
    Pose pose = PoseOf(frame);
    if (!pose.finite) {
        Log::Error("Collider2D:: '", c.name(),
                   "' was moved to a non-finite pose; it keeps its last");
        return;
    }
    if (c.holder_) {
        const b2Transform& xf = c.holder_->GetTransform();
        if (xf.p.x != pose.position.x || xf.p.y != pose.position.y ||
            xf.q.GetAngle() != pose.angle) {
            c.holder_->SetTransform(pose.position, pose.angle);
            Track(c);
        }
    }
    // Without a rigidbody the shape depends on the transform's rotation and scale but not its
    // position, so a plain move ends here. Size and offset are not compared, so a change to them
    // has to come through MarkDirty.
    if (!c.body_ && c.keyed_ && own.rotation() == c.keyRotation_ && own.lossyScale() == c.keyScale_)
        return;
    Shape shape = ShapeOf(c, frame, pose.angle);
    for (int i = 0; i < 4; ++i)
        if (!Near(shape.key[i].x, c.shapeKey_[i].x) || !Near(shape.key[i].y, c.shapeKey_[i].y)) {
            Rebuild(c);
            return;
        }
    // Reached when the inputs changed but the shape did not, as after a turn about z, which the
    // holder absorbs. Keeping the new inputs lets the next plain move stop early again.
    if (!c.body_) KeepShapeInputs(c);
}

void PhysicsWorld::KeepShapeInputs(Collider2D& c) {
    c.keyed_ = true;
    c.keyRotation_ = c.transform()->rotation();
    c.keyScale_ = c.transform()->lossyScale();
}

void PhysicsWorld::Sync() {
    // Stands before the early return, because a layer change need not show in the dirty list or
    // the transform clock.
    if (syncedLayerClock_ != GameObject::layerClock()) {
        syncedLayerClock_ = GameObject::layerClock();
        for (Collider2D* c : colliders_)
            if (c->fixture_ && c->proxyLayer_ != c->gameObject()->layer()) Track(*c);
    }
    if (dirty_.empty() && syncedClock_ == Transform::changeClock()) return;
    // Bodies first: the fixtures made below get their tree boxes from where their body stands.
    for (Rigidbody2D* body : bodies_) SyncBody(*body);
    // Taken out of the member, so a MarkDirty during the loop goes to a fresh list and waits for
    // the next Sync.
    auto dirty = std::exchange(dirty_, {});
    for (Collider2D* c : dirty) {
        c->dirty_ = false;
        if (c->live_) Rebuild(*c);
    }
    // Only what moved since the last sync is looked at, in the list's order, when the
    // transforms can tell; else every loose collider.
    if (Transform::ChangedSince(syncedClock_, moved_)) {
        reached_.clear();
        for (const Transform* t : moved_) Reach(*t);
        std::sort(reached_.begin(), reached_.end(),
                  [](const Collider2D* a, const Collider2D* b) { return a->order_ < b->order_; });
        // A moved parent and its moved child can both reach one collider. The sort puts such
        // repeats side by side, as unique needs.
        reached_.erase(std::unique(reached_.begin(), reached_.end()), reached_.end());
        for (Collider2D* c : reached_) SyncCollider(*c);
    } else {
        for (Collider2D* c : colliders_)
            if (c->loose_) SyncCollider(*c);
    }
    syncedClock_ = Transform::changeClock();
}

void PhysicsWorld::Reach(const Transform& moved) {
    // Ends the walk at a branch that holds no colliders, so moving a large tree without any costs
    // little.
    if (moved.collidersBelow_ == 0) return;
    if (moved.colliders_ > 0) {
        auto [first, last] = onTransform_.equal_range(&moved);
        for (auto it = first; it != last; ++it)
            if (it->second->loose_) reached_.push_back(it->second);
    }
    // Moving a parent moves everything under it, so descendants are visited even if they were not
    // changed themselves.
    for (const Transform* child : moved.children()) Reach(*child);
}

}  // namespace engine
