// One battle-sized physics frame: 200 kinematic boxes (the zombies) moved by code, 8 rays
// each (the ray mover's 1,600), a circle overlap each (their sensing), 20 dynamic trigger
// projectiles in flight, and one step. The same frame runs through our physics layer and
// through raw Box2D making the same calls, interleaved in one run; "ours_us" and "raw_us" are
// the mean frame times and "ratio" ours over raw.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace {

constexpr int kUnits = 200;
constexpr int kProjectiles = 20;
constexpr int kGroundLayer = 9;
constexpr int kUnitLayer = 8;
constexpr float kDt = 0.02f;
// Ray origins lie this far inside the box, so a 0.1 ray reaches 0.085 beyond its edge.
constexpr float kSkin = 0.015f;
const engine::Vec2 kUnitSize{0.6f, 1.6f};

// Where everything is at a frame, shared by both sides so they do the same work.
struct Layout {
    static engine::Vec2 Unit(int i, int frame) {
        // 7 and 200 share no factor, so the 200 units get 200 different slots 0.1 apart: unit 1
        // starts at -7.3, unit 29 at -7.7. All drift left by 0.01 a frame and, once below -8, come
        // back 20 further right, so -8.01 becomes 11.99.
        float x = -8 + static_cast<float>((i * 7) % 200) * 0.1f - 0.01f * frame;
        while (x < -8) x += 20;
        // With a half height of 0.8, the boxes' undersides lie 0, 0.01 or 0.02 above the ground's
        // top at y = 0.
        return {x, 0.8f + static_cast<float>(i % 3) * 0.01f};
    }
    // Starts run from x = -6 to 7.3 for the 20 projectiles, all at height 5.
    static engine::Vec2 ProjectileStart(int i) { return {-6 + i * 0.7f, 5}; }
    static constexpr engine::Vec2 kProjectileVelocity{-2, 1};
    // The eight ray origins and directions of a unit at `p` (four along its walk, four down).
    template <class Cast>
    static void Rays(engine::Vec2 p, Cast&& cast) {
        // Half the box less the skin: 0.285 by 0.785.
        engine::Vec2 h = kUnitSize * 0.5f - engine::Vec2{kSkin, kSkin};
        for (int r = 0; r < 4; ++r) {
            // Steps through 0, 1/3, 2/3 and 1, so the first and last rays start at the ends of the
            // inset edge.
            float t = static_cast<float>(r) / 3;
            cast(engine::Vec2{p.x - h.x, p.y - h.y + 2 * h.y * t}, engine::Vec2{-1, 0}, 0.1f);
            // A unit at y = 0.8 casts these from 0.015 down to -0.085, through the ground's top at
            // 0. The walking rays end at x = -8.385 at the farthest, short of the wall's face at
            // -8.5, so the expected ray hits are four per unit.
            cast(engine::Vec2{p.x - h.x + 2 * h.x * t, p.y - h.y}, engine::Vec2{0, -1}, 0.1f);
        }
    }
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The frame as the game would write it, through engine components. It keeps plain pointers to
// objects it does not delete, and needs a Runtime constructed before it.
class OursFrame {
public:
    OursFrame() {
        using namespace engine;
        Static("ground", {0, -0.5f}, {60, 1});
        Static("wall", {-9, 2}, {1, 6});
        for (int i = 0; i < kUnits; ++i) {
            GameObject* go = CreateObject("unit");
            go->SetLayer(kUnitLayer);
            go->transform()->SetPosition(Layout::Unit(i, 0));
            go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            go->AddComponent<BoxCollider2D>()->SetSize(kUnitSize);
            units_.push_back(go->transform());
        }
        for (int i = 0; i < kProjectiles; ++i) {
            GameObject* go = CreateObject("projectile");
            go->transform()->SetPosition(Layout::ProjectileStart(i));
            auto* body = go->AddComponent<Rigidbody2D>();
            body->SetVelocity(Layout::kProjectileVelocity);
            auto* circle = go->AddComponent<CircleCollider2D>();
            circle->SetRadius(0.2f);
            circle->SetIsTrigger(true);
            projectiles_.push_back(body);
        }
    }

    // Does its work in the same order as RawFrame::Run: move the units, restart fallen
    // projectiles, query, step. A change to one must be made in the other, or the ratio compares
    // different work.
    void Run(int frame) {
        using namespace engine;
        for (int i = 0; i < kUnits; ++i) units_[i]->SetPosition(Layout::Unit(i, frame));
        // Triggers are not stopped by the ground, so projectiles fall through it. From height 5
        // with upward speed 1, one passes -2 after about 65 steps and starts over.
        for (int i = 0; i < kProjectiles; ++i)
            if (projectiles_[i]->transform()->position().y < -2) {
                projectiles_[i]->transform()->SetPosition(Layout::ProjectileStart(i));
                projectiles_[i]->SetVelocity(Layout::kProjectileVelocity);
            }
        for (int i = 0; i < kUnits; ++i) {
            Vec2 p = Layout::Unit(i, frame);
            Layout::Rays(p, [&](Vec2 origin, Vec2 dir, float length) {
                // The layer number becomes a mask bit here, 1 << 9, while the raw side compares
                // the number itself.
                hits_ += Physics2D::Raycast(origin, dir, length, 1 << kGroundLayer) ? 1 : 0;
            });
            hits_ += static_cast<int>(Physics2D::OverlapCircleAll(p + Vec2{-1, 0}, 1).size());
        }
        PhysicsWorld::Current().Step(kDt);
    }
    int hits() const { return hits_; }

private:
    void Static(const char* name, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* go = engine::CreateObject(name);
        go->SetLayer(kGroundLayer);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }

    std::vector<engine::Transform*> units_;
    std::vector<engine::Rigidbody2D*> projectiles_;
    int hits_ = 0;
};

// The same scene made by direct Box2D calls. The world owns the bodies, so the pointers kept here
// last as long as world_.
class RawFrame {
public:
    RawFrame() : world_({0, -9.81f}) {
        Static({0, -0.5f}, {60, 1});
        Static({-9, 2}, {1, 6});
        for (int i = 0; i < kUnits; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            engine::Vec2 p = Layout::Unit(i, 0);
            def.position = {p.x, p.y};
            b2Body* body = world_.CreateBody(&def);
            b2PolygonShape box;
            // SetAsBox takes half extents, hence the halved size.
            box.SetAsBox(kUnitSize.x * 0.5f, kUnitSize.y * 0.5f);
            b2FixtureDef fixture;
            fixture.shape = &box;
            // Holds the layer number itself, which the ray callback compares with the ground's.
            // Projectiles leave it at the default 0, so rays pass over them too.
            fixture.userData.pointer = kUnitLayer;
            body->CreateFixture(&fixture);
            units_.push_back(body);
        }
        for (int i = 0; i < kProjectiles; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            engine::Vec2 p = Layout::ProjectileStart(i);
            def.position = {p.x, p.y};
            def.linearVelocity = {Layout::kProjectileVelocity.x, Layout::kProjectileVelocity.y};
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.2f;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1;  // without mass Box2D's body would not fall
            fixture.isSensor = true;
            body->CreateFixture(&fixture);
            projectiles_.push_back(body);
        }
    }

    void Run(int frame) {
        for (int i = 0; i < kUnits; ++i) {
            engine::Vec2 p = Layout::Unit(i, frame);
            // Places the body directly, with no velocity, so the step itself does not carry it
            // further.
            units_[i]->SetTransform({p.x, p.y}, 0);
        }
        for (int i = 0; i < kProjectiles; ++i)
            if (projectiles_[i]->GetPosition().y < -2) {
                engine::Vec2 p = Layout::ProjectileStart(i);
                projectiles_[i]->SetTransform({p.x, p.y}, 0);
                projectiles_[i]->SetLinearVelocity(
                    {Layout::kProjectileVelocity.x, Layout::kProjectileVelocity.y});
            }
        for (int i = 0; i < kUnits; ++i) {
            engine::Vec2 p = Layout::Unit(i, frame);
            Layout::Rays(p, [&](engine::Vec2 origin, engine::Vec2 dir, float length) {
                Closest ray;
                // Box2D takes the ray's end point, not a direction and length, so the end is
                // worked out here.
                world_.RayCast(&ray, {origin.x, origin.y},
                               {origin.x + dir.x * length, origin.y + dir.y * length});
                hits_ += ray.hit ? 1 : 0;
            });
            hits_ += Overlap({p.x - 1, p.y}, 1);
        }
        world_.Step(kDt, 8, 3);
        // Rebuilt after each step, because Box2D may destroy contacts during a step and old
        // pointers would dangle. This puts the cost of gathering the touching contacts into the
        // raw time.
        touching_.clear();
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching()) touching_.push_back(c);
    }
    int hits() const { return hits_; }

private:
    // Finds the nearest ground fixture. -1 passes over other layers; returning the fraction clips
    // the ray, so a later report can only replace the hit with one no farther away. hit stays null
    // when no ground is met.
    struct Closest : b2RayCastCallback {
        b2Fixture* hit = nullptr;
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
            if (f->GetUserData().pointer != kGroundLayer) return -1;
            hit = f;
            return fraction;
        }
    };
    struct Candidates : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };

    // Counts the fixtures a circle really overlaps, in two stages: the tree query gives candidates
    // by bounding box, then b2TestOverlap checks the shapes. No layer is filtered, so a unit finds
    // itself too: its circle reaches from p.x - 2 to p.x, and its box begins at p.x - 0.3.
    int Overlap(b2Vec2 centre, float radius) {
        b2CircleShape circle;
        circle.m_p = centre;
        circle.m_radius = radius;
        b2Transform identity;
        identity.SetIdentity();
        b2AABB box;
        circle.ComputeAABB(&box, identity, 0);
        Candidates query;
        world_.QueryAABB(&query, box);
        // Gathers a list although only its size is used, so that this side also builds a result as
        // OverlapCircleAll does.
        std::vector<b2Fixture*> overlapping;
        for (b2Fixture* f : query.found)
            if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                overlapping.push_back(f);
        return static_cast<int>(overlapping.size());
    }

    // Relies on b2BodyDef's default type, which is static. The ground, 60 by 1 at y = -0.5,
    // becomes half extents 30 and 0.5, with its top at y = 0.
    void Static(b2Vec2 at, b2Vec2 size) {
        b2BodyDef def;
        def.position = at;
        b2PolygonShape box;
        box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.userData.pointer = kGroundLayer;
        world_.CreateBody(&def)->CreateFixture(&fixture);
    }

    b2World world_;
    std::vector<b2Body*> units_;
    std::vector<b2Body*> projectiles_;
    std::vector<b2Contact*> touching_;
    int hits_ = 0;
};

// Runs both sides in turn within each iteration, so a slow spell of the machine tends to weigh on
// both. The benchmark's own time covers the two together; the separate costs are in the counters.
void PhysicsBattleFrame(benchmark::State& state) {
    // Must come before OursFrame, whose constructor creates engine objects.
    engine::Runtime runtime;
    OursFrame ours;
    RawFrame raw;
    double oursSeconds = 0, rawSeconds = 0;
    int frame = 0;
    for (auto _ : state) {
        // The constructors placed everything as at frame 0, so the first frame run is 1. Both
        // sides get the same number and thus the same layout.
        ++frame;
        auto start = std::chrono::steady_clock::now();
        raw.Run(frame);
        rawSeconds += Seconds(start);
        start = std::chrono::steady_clock::now();
        ours.Run(frame);
        oursSeconds += Seconds(start);
    }
    // Uses the hit totals, so the compiler cannot discard the queries that produced them.
    benchmark::DoNotOptimize(ours.hits() + raw.hits());
    double frames = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursSeconds / frames * 1e6;
    state.counters["raw_us"] = rawSeconds / frames * 1e6;
    state.counters["ratio"] = oursSeconds / rawSeconds;
    // Mean hits per frame for each side; a wide gap between the two shows that they did not do the
    // same work, and the ratio then means little.
    state.counters["ours_hits"] = ours.hits() / frames;
    state.counters["raw_hits"] = raw.hits() / frames;
}
BENCHMARK(PhysicsBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
