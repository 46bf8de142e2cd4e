#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/contact_handlers.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace lastwall {

// The short-lived tracer of a shot: it flies along the shot, grows from a dot into a streak and
// goes back to the pool 0.3 s after it appears, or at once when it touches an enemy. It is only
// seen: the damage comes from the shot's hit test.
class Bullet2 : public engine::Component, public engine::ITriggerHandler2D {
public:
    static constexpr float kLifetime = 0.3f;
    static constexpr float kStreakWidth = 3.26f;

    float speed = 30;
    float distance = 0;
    float angle = 0;
    engine::Vec2 targetPoint;
    engine::Vec2 dirrection;
    engine::SpriteRenderer* sP = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    bool canInit = false;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Turns the tracer to -angle degrees and sends it off at `speed` along `dirrection`.
    void SetDir();

private:
    void Init();
    void SetWidth(float width);
};

}  // namespace lastwall
