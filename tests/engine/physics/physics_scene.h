/*
 * Gives the physics tests a small world in which one frame is one step and every contact message
 * ends up as text. Box and Circle call Object, which makes the object, adds a body if asked for
 * and then a ContactLog, and only then add the collider. The runtime delivers contacts to each
 * ContactLog, which appends to the scene's shared log, and Take hands the entries over and empties
 * it. Since the loggers keep a pointer to that log, a scene must stay where it was built.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_handlers.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

// A headless runtime whose frames are one physics step each (0.02 s), with helpers that make
// colliders with or without a body, and a log of every contact the objects hear.
struct PhysicsScene {
    // None means no Rigidbody2D at all, which differs from Static, where the object has a body
    // that does not move.
    enum class Body { None, Dynamic, Kinematic, Static };

    // Writes "<object> <trigger|collision> <enter|stay|exit> <other or none>" to the log.
    class ContactLog : public engine::Component,
                       public engine::ITriggerHandler2D,
                       public engine::ICollisionHandler2D {
    public:
        // Borrowed from the scene and set by Object. Write uses it without a check, so a
        // ContactLog added by hand needs it set before its first contact.
        std::vector<std::string>* log = nullptr;
        // Runs after each entry is written, to act during delivery.
        std::function<void(const std::string& phase, engine::Collider2D* other)> onContact;

        void OnTriggerEnter2D(engine::Collider2D* o) override { Write("trigger enter", o); }
        void OnTriggerStay2D(engine::Collider2D* o) override { Write("trigger stay", o); }
        void OnTriggerExit2D(engine::Collider2D* o) override { Write("trigger exit", o); }
        void OnCollisionEnter2D(const engine::Collision2D& c) override {
            Write("collision enter", c.collider);
        }
        void OnCollisionStay2D(const engine::Collision2D& c) override {
            Write("collision stay", c.collider);
        }
        void OnCollisionExit2D(const engine::Collision2D& c) override {
            Write("collision exit", c.collider);
        }

    private:
        void Write(const std::string& phase, engine::Collider2D* other) {
            // The entry is written before the callback runs, so a callback that changes or
            // destroys objects cannot alter the line for the message that caused it. A collider
            // that no longer exists arrives as null and is written as "none".
            log->push_back(name() + " " + phase + " " + (other ? other->name() : "none"));
            if (onContact) onContact(phase, other);
        }
    };

    PhysicsScene() : runtime(Options()) {}
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        // The tests' expected distances and speeds are worked out from this step length.
        o.fixedDt = 0.02;
        return o;
    }

    engine::GameObject* Object(const std::string& name, engine::Vec2 position, Body body) {
        engine::GameObject* go = engine::CreateObject(name);
        go->transform()->SetPosition(position);
        // With None, colliders on the object report a null attachedRigidbody.
        if (body != Body::None) {
            auto* rb = go->AddComponent<engine::Rigidbody2D>();
            rb->SetBodyType(body == Body::Dynamic     ? engine::RigidbodyType2D::Dynamic
                            : body == Body::Kinematic ? engine::RigidbodyType2D::Kinematic
                                                      : engine::RigidbodyType2D::Static);
        }
        go->AddComponent<ContactLog>()->log = &log;
        return go;
    }
    engine::BoxCollider2D* Box(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                               Body body = Body::None, bool trigger = false) {
        auto* box = Object(name, position, body)->AddComponent<engine::BoxCollider2D>();
        // Size and trigger flag are set after the collider is added, but no step runs in between,
        // so the first step sees the finished box.
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    engine::CircleCollider2D* Circle(const std::string& name, engine::Vec2 position, float radius,
                                     Body body = Body::None, bool trigger = false) {
        auto* circle = Object(name, position, body)->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(trigger);
        return circle;
    }

    // The log's entries since the last call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // CreateObject is not told which runtime to use, so a test makes its scene before its first
    // object.
    engine::Runtime runtime;
    std::vector<std::string> log;
};
