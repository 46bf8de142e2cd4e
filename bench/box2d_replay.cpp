/*
 * Mirrors an engine physics world in a private Box2D world by logging operations and applying them
 * later. Each recorded query or step first compares the source bodies with what was last
 * remembered of them and logs the differences, then logs itself, so body changes and queries stand
 * in the order they must be applied. Begin applies whatever is pending and zeroes the counters;
 * Replay applies the record that follows. Log entries find bodies, body copies and query shapes by
 * index, so the copies and shapes are cleared only together with the log.
 */
#include "box2d_replay.h"

#include <box2d/b2_collision.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"

namespace bench {

namespace {

// Box2D gives user data through non-const fixtures only.
uintptr_t UserData(const b2Fixture* f) {
    return const_cast<b2Fixture*>(f)->GetUserData().pointer;
}

// Takes a fixture of the recorded world, where the user data is a Collider2D pointer; fixtures of
// raw_ hold a plain number there and must not be passed in. A fixture without a collider counts as
// layer 0.
int LayerOf(const b2Fixture& f) {
    auto* c = reinterpret_cast<const engine::Collider2D*>(UserData(&f));
    return c ? c->gameObject()->layer() : 0;
}

// Takes a fixture of raw_, whose user data is the layer number stored by Apply. With mask 512,
// layer 9 gives 512 >> 9 = 1 and passes; layer 8 gives 2, whose lowest bit is 0.
bool InMask(const b2Fixture* f, int mask) {
    return (mask >> UserData(f)) & 1;
}

// The nearest (or every) fixture of the layers along a ray.
struct RayHits : b2RayCastCallback {
    int mask;
    bool firstOnly;
    int hits = 0;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        // -1 makes Box2D pass over this fixture and leave the ray's length as it was.
        if (!InMask(f, mask)) return -1;
        ++hits;
        // Returning the fraction clips the ray here, so farther fixtures drop out; 1 keeps its
        // full length. Box2D does not report in order of distance, so one clipped ray can count
        // several ever nearer fixtures.
        return firstOnly ? fraction : 1;
    }
};

struct Candidates : b2QueryCallback {
    // Refers to the caller's vector, so its storage is reused from query to query.
    std::vector<b2Fixture*>& found;
    explicit Candidates(std::vector<b2Fixture*>& out) : found(out) {}
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

}  // namespace

// Gravity is fixed here and not read from the recorded world; replayed steps match only a world
// with the same value.
Box2DReplay::Box2DReplay() : raw_({0, -9.81f}) {}
Box2DReplay::~Box2DReplay() = default;

// Copies values and shapes, not pointers, because the copy is applied later, when the source body
// may have changed or gone.
Box2DReplay::BodyCopy Box2DReplay::CopyOf(const b2Body& body) const {
    BodyCopy copy;
    copy.def.type = body.GetType();
    copy.def.position = body.GetPosition();
    copy.def.angle = body.GetAngle();
    copy.def.linearVelocity = body.GetLinearVelocity();
    copy.def.angularVelocity = body.GetAngularVelocity();
    copy.def.gravityScale = body.GetGravityScale();
    copy.def.awake = body.IsAwake();
    copy.def.enabled = body.IsEnabled();
    copy.def.bullet = body.IsBullet();
    copy.def.fixedRotation = body.IsFixedRotation();
    // Fixture densities are not copied, so the body's mass has to travel separately.
    body.GetMassData(&copy.mass);
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        FixtureCopy fixture;
        // Whatever is not a circle is cast to a polygon, so recorded bodies may hold only these
        // two shapes.
        fixture.isCircle = f->GetType() == b2Shape::e_circle;
        if (fixture.isCircle)
            fixture.circle = *static_cast<const b2CircleShape*>(f->GetShape());
        else
            fixture.box = *static_cast<const b2PolygonShape*>(f->GetShape());
        fixture.sensor = f->IsSensor();
        fixture.friction = f->GetFriction();
        fixture.layer = LayerOf(*f);
        copy.fixtures.push_back(fixture);
    }
    return copy;
}

// Leaves id and seen alone; Catch manages those.
void Box2DReplay::Remember(const b2Body& body, Mirror& m) {
    m.type = body.GetType();
    m.fixtures = body.GetFixtureList();
    m.enabled = body.IsEnabled();
    m.position = body.GetPosition();
    m.angle = body.GetAngle();
    m.velocity = body.GetLinearVelocity();
    m.spin = body.GetAngularVelocity();
}

void Box2DReplay::Catch(const b2World& world, bool always) {
    // Nothing moved, was made or was dropped since the last look: the world is as it was (a
    // velocity set alone waits for the look before the step).
    if (!always && clockSeen_ == engine::Transform::changeClock() &&
        bodiesSeen_ == world.GetBodyCount())
        return;
    clockSeen_ = engine::Transform::changeClock();
    bodiesSeen_ = world.GetBodyCount();
    ++looks_;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        auto [it, fresh] = mirrors_.try_emplace(b);
        Mirror& m = it->second;
        // Box2D puts a new fixture at the head of the list, so an added one shows as a changed
        // head. The mirrored body is then dropped and made again under a new id.
        if (!fresh && (m.type != b->GetType() || m.fixtures != b->GetFixtureList())) {
            ops_.push_back({Kind::Destroy, m.id});
            fresh = true;
        }
        if (fresh) {
            // The id is the next slot of rawBodies_, which stays null until Apply runs the Create.
            // Slots are not reused, so a logged Destroy of the old id cannot hit the new body.
            m.id = static_cast<int>(rawBodies_.size());
            rawBodies_.push_back(nullptr);
            copies_.push_back(CopyOf(*b));
            Op op{Kind::Create, m.id};
            // The body field already holds the id, so mask carries the index of the copy.
            op.mask = static_cast<int>(copies_.size() - 1);
            ops_.push_back(op);
        } else {
            if (m.enabled != b->IsEnabled()) {
                Op op{Kind::Enable, m.id};
                op.flag = b->IsEnabled();
                ops_.push_back(op);
            }
            // Exact comparison is enough: Remember stored these same values, so an untouched body
            // compares equal and logs nothing.
            if (m.position != b->GetPosition() || m.angle != b->GetAngle()) {
                Op op{Kind::Move, m.id, b->GetPosition()};
                op.angle = b->GetAngle();
                ops_.push_back(op);
            }
            if (m.velocity != b->GetLinearVelocity() || m.spin != b->GetAngularVelocity()) {
                Op op{Kind::Velocity, m.id, b->GetLinearVelocity()};
                op.angle = b->GetAngularVelocity();
                ops_.push_back(op);
            }
        }
        Remember(*b, m);
        m.seen = looks_;
    }
    // Every body still in the world was stamped with this look's number above; an older stamp
    // means it is gone. The stale pointer is only a key and is not followed.
    std::erase_if(mirrors_, [&](const auto& entry) {
        if (entry.second.seen == looks_) return false;
        ops_.push_back({Kind::Destroy, entry.second.id});
        return true;
    });
}

void Box2DReplay::Begin(const b2World& world) {
    Catch(world, true);
    for (const Op& op : ops_) Apply(op);
    ops_.clear();
    copies_.clear();
    shapes_.clear();
    // Applying the backlog raised the counters, so they are zeroed after it. hits_ is left as a
    // running total.
    counts_ = {};
}

void Box2DReplay::Raycast(const b2World& world, b2Vec2 from, b2Vec2 to, int layerMask,
                          bool firstOnly) {
    Catch(world, false);
    Op op{Kind::Ray, 0, from, to};
    op.mask = layerMask;
    op.flag = firstOnly;
    ops_.push_back(op);
}

void Box2DReplay::Overlap(const b2World& world, const b2Shape& shape, int layerMask) {
    Catch(world, false);
    FixtureCopy copy;
    copy.isCircle = shape.GetType() == b2Shape::e_circle;
    if (copy.isCircle)
        copy.circle = static_cast<const b2CircleShape&>(shape);
    else
        copy.box = static_cast<const b2PolygonShape&>(shape);
    // Copied because the log outlives this call; the op's body field then holds the shape's index,
    // not a body id.
    shapes_.push_back(copy);
    Op op{Kind::Overlap, static_cast<int>(shapes_.size() - 1)};
    op.mask = layerMask;
    ops_.push_back(op);
}

void Box2DReplay::OverlapPoint(const b2World& world, b2Vec2 point, int layerMask) {
    Catch(world, false);
    Op op{Kind::Point, 0, point};
    op.mask = layerMask;
    ops_.push_back(op);
}

void Box2DReplay::Stepping(const b2World& world, float dt) {
    // A full look, so that velocities set since the last one reach the mirror before its step.
    Catch(world, true);
    Op op{Kind::Step};
    op.angle = dt;
    ops_.push_back(op);
}

void Box2DReplay::Stepped(const b2World& world) {
    // The simulation's own moves: the replay's step makes them too.
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (auto it = mirrors_.find(b); it != mirrors_.end()) Remember(*b, it->second);
    // Changes up to here are already remembered and need no new look. bodiesSeen_ stays as it was,
    // so a changed body count still triggers one.
    clockSeen_ = engine::Transform::changeClock();
}

void Box2DReplay::Replay() {
    for (const Op& op : ops_) Apply(op);
    ops_.clear();
    copies_.clear();
    shapes_.clear();
}

void Box2DReplay::Apply(const Op& op) {
    switch (op.kind) {
        case Kind::Create: {
            const BodyCopy& copy = copies_[static_cast<size_t>(op.mask)];
            b2Body* body = raw_.CreateBody(&copy.def);
            for (const FixtureCopy& f : copy.fixtures) {
                b2FixtureDef def;
                def.shape = f.isCircle ? static_cast<const b2Shape*>(&f.circle) : &f.box;
                def.isSensor = f.sensor;
                def.friction = f.friction;
                // InMask reads this number back as the fixture's layer.
                def.userData.pointer = static_cast<uintptr_t>(f.layer);
                body->CreateFixture(&def);
            }
            // Comes after the fixtures and gives the body its recorded mass, since they were made
            // with the default density of 0.
            if (copy.def.type == b2_dynamicBody) body->SetMassData(&copy.mass);
            rawBodies_[static_cast<size_t>(op.body)] = body;
            ++counts_.bodiesMade;
            break;
        }
        case Kind::Destroy:
            raw_.DestroyBody(rawBodies_[static_cast<size_t>(op.body)]);
            rawBodies_[static_cast<size_t>(op.body)] = nullptr;
            ++counts_.bodiesDropped;
            break;
        case Kind::Move:
            rawBodies_[static_cast<size_t>(op.body)]->SetTransform(op.a, op.angle);
            ++counts_.moves;
            break;
        case Kind::Velocity:
            rawBodies_[static_cast<size_t>(op.body)]->SetLinearVelocity(op.a);
            rawBodies_[static_cast<size_t>(op.body)]->SetAngularVelocity(op.angle);
            break;
        case Kind::Enable:
            rawBodies_[static_cast<size_t>(op.body)]->SetEnabled(op.flag);
            break;
        case Kind::Ray: {
            RayHits ray;
            ray.mask = op.mask;
            ray.firstOnly = op.flag;
            raw_.RayCast(&ray, op.a, op.b);
            hits_ += ray.hits;
            ++counts_.rays;
            break;
        }
        case Kind::Overlap: {
            const FixtureCopy& query = shapes_[static_cast<size_t>(op.body)];
            const b2Shape& shape =
                query.isCircle ? static_cast<const b2Shape&>(query.circle) : query.box;
            // The recorded shape is already in world coordinates, so it is tested with an identity
            // transform.
            b2Transform identity;
            identity.SetIdentity();
            b2AABB box;
            shape.ComputeAABB(&box, identity, 0);
            found_.clear();
            Candidates candidates(found_);
            // The tree's boxes are larger than the shapes, so this yields only candidates;
            // b2TestOverlap below decides.
            raw_.QueryAABB(&candidates, box);
            for (b2Fixture* f : found_)
                if (InMask(f, op.mask) && b2TestOverlap(&shape, 0, f->GetShape(), 0, identity,
                                                        f->GetBody()->GetTransform()))
                    ++hits_;
            ++counts_.overlaps;
            break;
        }
        case Kind::Point: {
            b2AABB box;
            // A box of no size finds the candidates around the point, and TestPoint then checks
            // the real shape.
            box.lowerBound = box.upperBound = op.a;
            found_.clear();
            Candidates candidates(found_);
            raw_.QueryAABB(&candidates, box);
            for (b2Fixture* f : found_)
                if (InMask(f, op.mask) && f->TestPoint(op.a)) ++hits_;
            ++counts_.overlaps;
            break;
        }
        case Kind::Step:
            raw_.Step(op.angle, 8, 3);
            // Walks the contacts after the step, as a program that reacts to them must, and adds
            // the touching ones to the hits.
            for (b2Contact* c = raw_.GetContactList(); c; c = c->GetNext())
                hits_ += c->IsTouching() ? 1 : 0;
            ++counts_.steps;
            break;
    }
}

}  // namespace bench
