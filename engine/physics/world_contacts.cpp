// The step and its contacts: trigger overlaps found by a pass of our own over the broad phase
// (so a kinematic body over a static collider reports too), solid contacts read from Box2D,
// both compared with the last step's to give enter, stay and exit, delivered in the order the
// colliders were made.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_recorder.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

// Relies on the fixture's user data holding its collider's address. The const_cast is there
// because GetUserData is not a const method.
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace

// The order matters: Sync brings in what code changed, poses go out before handlers read
// transforms, and the contact list is walked in full before the first handler runs. The events
// hold handles, not pointers, so a handler may destroy a collider that a later event names. Box2D
// gets 8 velocity and 3 position iterations.
void PhysicsWorld::Step(float dt) {
    Sync();
    if (recorder_) recorder_->Stepping(world_, dt);
    world_.Step(dt, 8, 3);
    if (recorder_) recorder_->Stepped(world_);
    WritePoses();
    std::vector<Pair> touches;
    GatherTouches(touches);
    for (const Event& event : DiffContacts(touches)) Deliver(event);
}

void PhysicsWorld::WritePoses() {
    for (Rigidbody2D* body : bodies_) {
        b2Body* b = body->body_;
        // Static, disabled and sleeping bodies were not moved by the step, so their transforms are
        // left alone.
        if (!b || b->GetType() == b2_staticBody || !b->IsEnabled() || !b->IsAwake()) continue;
        const b2Transform& xf = b->GetTransform();
        float angle = b->GetAngle();
        // An exact comparison: a pose equal to the last one exchanged is not written, so the
        // transform's change stamp stays as it was.
        if (xf.p.x == body->syncedPosition_.x && xf.p.y == body->syncedPosition_.y &&
            angle == body->syncedAngle_)
            continue;
        Transform* t = body->transform();
        // Box2D has no depth, so the transform's own z is carried over.
        Vec3 p = t->position();
        t->SetPosition({xf.p.x, xf.p.y, p.z});
        if (angle != body->syncedAngle_) {
            // A flipped object is turned half round about y, which reverses the sense of its z
            // angle: a body at 30 degrees is written as Euler(0, 180, -30).
            bool flipped = PoseOf(*t).flipped;
            float degrees = angle * kRad2Deg;
            t->SetRotation(Quat::Euler(0, flipped ? 180.0f : 0.0f, flipped ? -degrees : degrees));
        }
        body->syncedPosition_ = {xf.p.x, xf.p.y};
        body->syncedAngle_ = angle;
        // Read after the writes above, so that the stamp includes them.
        body->syncedStamp_ = t->changeStamp();
        TrackFixtures(*b);
        // Its colliders moved with it and keep their shapes.
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            ColliderOf(f)->syncedStamp_ = ColliderOf(f)->transform()->changeStamp();
    }
}

// Fills `out` with this step's pairs, older collider first, sorted by the two instance IDs.
// DiffContacts depends on that order.
void PhysicsWorld::GatherTouches(std::vector<Pair>& out) {
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D lists a contact as soon as the bounding boxes overlap; only those whose shapes
        // touch count.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Vec2 normal{manifold.normal.x, manifold.normal.y};
        // Box2D's normal runs from fixture A to fixture B, so swapping the two must also negate
        // it.
        if (a->GetInstanceID() > b->GetInstanceID()) {
            std::swap(a, b);
            normal = -normal;
        }
        out.push_back({a,
                       b,
                       false,
                       {manifold.points[0].x, manifold.points[0].y},
                       normal,
                       contact->GetManifold()->pointCount});
    }
    GatherTriggers(out);
    // Ordered by the first ID, then the second, as the keys of contacts_ are: (3, 9) comes before
    // (4, 5).
    std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) {
        return std::pair(x.a->GetInstanceID(), x.b->GetInstanceID()) <
               std::pair(y.a->GetInstanceID(), y.b->GetInstanceID());
    });
}

// For each enabled sensor, asks the broad phase for candidates and then tests the shapes exactly.
// The broad phase's boxes are enlarged by a margin, so a candidate may not overlap at all.
void PhysicsWorld::GatherTriggers(std::vector<Pair>& out) {
    struct Query {
        const b2BroadPhase& broadPhase;
        std::vector<b2Fixture*>& found;
        bool QueryCallback(int32 proxy) {
            found.push_back(static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture);
            return true;
        }
    };
    // A collider without a Rigidbody2D counts as still.
    auto moving = [](const Collider2D* c) {
        return c->body_ && c->body_->bodyType() != RigidbodyType2D::Static;
    };
    const b2BroadPhase& broadPhase = world_.GetContactManager().m_broadPhase;
    std::vector<b2Fixture*> found;
    for (Collider2D* c : colliders_) {
        b2Fixture* f = c->fixture_;
        if (!f || !f->IsSensor() || !f->GetBody()->IsEnabled()) continue;
        found.clear();
        Query query{broadPhase, found};
        broadPhase.Query(&query, f->GetAABB(0));
        for (b2Fixture* g : found) {
            Collider2D* other = ColliderOf(g);
            // Skips the sensor itself, which its own query finds, and its neighbours on the same
            // body. Of the rest, at least one side must be able to move.
            if (g->GetBody() == f->GetBody() || (!moving(c) && !moving(other))) continue;
            // Two triggers find each other twice: keep the pass of the older one.
            if (g->IsSensor() && other->GetInstanceID() < c->GetInstanceID()) continue;
            if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                               g->GetBody()->GetTransform()))
                continue;
            Collider2D* a = c;
            Collider2D* b = other;
            if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
            out.push_back({a, b, true, {}, {}, 0});
        }
    }
}

// Walks contacts_ and the sorted touches side by side, as in a merge, and brings contacts_ up to
// date on the way. With (1,2) and (3,4) remembered and (3,4) and (5,6) touching, it gives an exit
// for (1,2), a stay for (3,4) and an enter for (5,6).
std::vector<PhysicsWorld::Event> PhysicsWorld::DiffContacts(std::vector<Pair>& touches) {
    std::vector<Event> events;
    // Each pair gives two events, one for each side as self, with opposite normals.
    auto both = [&](Phase phase, bool trigger, Collider2D* a, Collider2D* b, const Pair* t) {
        Vec2 point = t ? t->point : Vec2{}, normal = t ? t->normal : Vec2{};
        int points = t ? t->points : 0;
        events.push_back({phase, trigger, a, b, point, normal, points});
        events.push_back({phase, trigger, b, a, point, -normal, points});
    };
    auto it = contacts_.begin();
    size_t i = 0;
    while (it != contacts_.end() || i < touches.size()) {
        const Pair* t = i < touches.size() ? &touches[i] : nullptr;
        // The (0, 0) key is a filler for when the touches have run out; the first branch tests for
        // that before comparing keys.
        std::pair<int, int> key =
            t ? std::pair(t->a->GetInstanceID(), t->b->GetInstanceID()) : std::pair(0, 0);
        if (it != contacts_.end() && (!t || it->first < key)) {
            // A destroyed side reads as none: only the other hears the exit.
            both(Phase::Exit, it->second.trigger, it->second.a.get(), it->second.b.get(), nullptr);
            it = contacts_.erase(it);
        } else if (it == contacts_.end() || key < it->first) {
            // `it` is the first remembered pair after the new key, which makes it the right hint;
            // it stays valid and is compared again next round.
            contacts_.emplace_hint(it, key, Contact{t->a, t->b, t->trigger});
            both(Phase::Enter, t->trigger, t->a, t->b, t);
            ++i;
        } else {
            it->second.trigger = t->trigger;
            both(Phase::Stay, t->trigger, t->a, t->b, t);
            ++it;
            ++i;
        }
    }
    return events;
}

// Handles are resolved only now, because a handler of an earlier event may have destroyed or
// disabled either collider.
void PhysicsWorld::Deliver(const Event& event) {
    Collider2D* self = event.self.get();
    Collider2D* other = event.other.get();
    if (!self || !self->live_) return;
    // Enter and stay need both sides. An exit is still delivered when the other side is gone, and
    // its handler then gets a null collider.
    if (event.phase != Phase::Exit && (!other || !other->live_)) return;
    Collision2D collision;
    if (!event.trigger) {
        // Read at delivery, after the step has solved the contact. A missing collider or body
        // counts as standing still.
        auto velocity = [](const Collider2D* c) {
            const b2Body* b = c && c->body_ ? c->body_->body_ : nullptr;
            return b ? Vec2{b->GetLinearVelocity().x, b->GetLinearVelocity().y} : Vec2{};
        };
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other ? other->body_ : nullptr;
        collision.relativeVelocity = velocity(other) - velocity(self);
        collision.point = event.point;
        collision.normal = event.normal;
        collision.contactCount = event.points;
    }
    // The collider's object hears the event first, then the object carrying its body. When they
    // are the same object, the second entry is cleared so that handlers do not run twice.
    GameObject* targets[2] = {self->gameObject(),
                              self->body_ ? self->body_->gameObject() : nullptr};
    if (targets[1] == targets[0]) targets[1] = nullptr;
    for (GameObject* object : targets) {
        if (!object) continue;
        // Handlers may add or remove components, so the loop runs over a copy of the list.
        std::vector<Component*> components;
        for (const auto& c : object->components()) components.push_back(c.get());
        for (Component* component : components) {
            // Tested just before each call, since an earlier handler of this same event may have
            // switched the component off.
            if (!component->IsAlive() || !component->isActiveAndEnabled()) continue;
            if (event.trigger) {
                auto* handler = ComponentCast<ITriggerHandler2D>(component);
                if (!handler) continue;
                if (event.phase == Phase::Enter) handler->OnTriggerEnter2D(other);
                if (event.phase == Phase::Stay) handler->OnTriggerStay2D(other);
                if (event.phase == Phase::Exit) handler->OnTriggerExit2D(other);
            } else {
                auto* handler = ComponentCast<ICollisionHandler2D>(component);
                if (!handler) continue;
                if (event.phase == Phase::Enter) handler->OnCollisionEnter2D(collision);
                if (event.phase == Phase::Stay) handler->OnCollisionStay2D(collision);
                if (event.phase == Phase::Exit) handler->OnCollisionExit2D(collision);
            }
        }
    }
}

}  // namespace engine
