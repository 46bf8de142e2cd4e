/*
 * Runs a pooled tracer's short flight. Start prepares the first activation and OnEnable the later
 * ones, both through Init, whose timers widen it and then switch it off.
 */
#include "battle/hero/bullet2.h"

#include "battle/enemies/enemy.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

namespace lastwall {

void Bullet2::OnEnable() {
    // The first activation is set up on the first frame.
    if (canInit) Init();
}

void Bullet2::Start() {
    if (!sP) sP = GetComponent<engine::SpriteRenderer>();
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    canInit = true;
    Init();
}

// Undoes the previous flight's streak and timers before setting new ones.
void Bullet2::Init() {
    SetWidth(1);
    CancelInvoke();
    Invoke("TracerLenght", 0.05f, [this] { SetWidth(kStreakWidth); });
    Invoke("DestroyBullet", kLifetime, [this] { gameObject()->SetActive(false); });
}

// Leaves no timer or speed behind for the next use.
void Bullet2::OnDisable() {
    CancelInvoke();
    if (rb) rb->SetVelocity({});
}

void Bullet2::SetWidth(float width) {
    if (sP) sP->SetSize({width, sP->size().y});
}

// Finds the body itself, so it also works before Start. Set angle, dirrection and speed first.
void Bullet2::SetDir() {
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    transform()->SetEulerAngles({0, 0, -angle});
    if (rb) rb->SetVelocity(dirrection * speed);
}

// Searches the parents too, so a collider on an enemy's child object counts.
void Bullet2::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->gameObject()->GetComponentInParent<Enemy>()) gameObject()->SetActive(false);
}

}  // namespace lastwall
