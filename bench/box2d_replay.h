#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics_recorder.h"

namespace bench {

// Records what frames ask of Box2D through our physics world (queries, steps, and the body
// moves, births and deaths found between them) and replays the record on a plain Box2D world
// that mirrors ours: the floor of the frame's physics, the way a program calling Box2D directly
// would make the same calls.
class Box2DReplay : public engine::PhysicsRecorder {
public:
    struct Counts {
        int rays = 0, overlaps = 0, moves = 0, bodiesMade = 0, bodiesDropped = 0, steps = 0;
    };

    Box2DReplay();
    ~Box2DReplay() override;

    // Brings the mirror level with `world` (not part of any record) and starts a new record.
    void Begin(const b2World& world);
    // Plays the record on the mirror.
    void Replay();
    const Counts& counts() const { return counts_; }
    int64_t hits() const { return hits_; }

    void Raycast(const b2World& world, b2Vec2 from, b2Vec2 to, int layerMask,
                 bool firstOnly) override;
    void Overlap(const b2World& world, const b2Shape& shape, int layerMask) override;
    void OverlapPoint(const b2World& world, b2Vec2 point, int layerMask) override;
    void Stepping(const b2World& world, float dt) override;
    void Stepped(const b2World& world) override;

private:
    struct FixtureCopy {
        b2PolygonShape box;
        b2CircleShape circle;
        bool isCircle = false;
        bool sensor = false;
        float friction = 0;
        int layer = 0;
    };
    struct BodyCopy {
        b2BodyDef def;
        b2MassData mass{};
        std::vector<FixtureCopy> fixtures;
    };
    enum class Kind { Create, Destroy, Move, Velocity, Enable, Ray, Overlap, Point, Step };
    struct Op {
        Kind kind;
        int body = 0;     // mirror id; for Create also the copy's index; for Overlap the shape's
        b2Vec2 a, b;      // pose or velocity; ray ends; point
        float angle = 0;  // angle, angular velocity, or the step's time
        int mask = 0;
        bool flag = false;  // first hit only; enabled
    };
    struct Mirror {
        int id;
        b2BodyType type;
        const b2Fixture* fixtures;
        bool enabled;
        b2Vec2 position;
        float angle;
        b2Vec2 velocity;
        float spin;
        uint64_t seen;
    };

    // Appends what changed in `world` since the last look.
    void Catch(const b2World& world, bool always);
    void Remember(const b2Body& body, Mirror& mirror);
    BodyCopy CopyOf(const b2Body& body) const;
    void Apply(const Op& op);

    b2World raw_;
    std::vector<b2Body*> rawBodies_;  // by mirror id
    std::vector<BodyCopy> copies_;
    std::vector<FixtureCopy> shapes_;  // of the overlaps
    std::unordered_map<const b2Body*, Mirror> mirrors_;
    std::vector<Op> ops_;
    std::vector<b2Fixture*> found_;
    uint64_t looks_ = 0;
    uint64_t clockSeen_ = ~uint64_t{0};
    int bodiesSeen_ = -1;
    Counts counts_;
    int64_t hits_ = 0;
};

}  // namespace bench
