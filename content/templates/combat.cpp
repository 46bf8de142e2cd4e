/*
 * Gives enemies their attacks and status pictures, and describes the rock, debris, flash and
 * tracer those attacks use as templates. AddEnemyAttack picks one of three attack components by
 * unit id and hangs its aiming points on the enemy, scaled to its height. The spit and throw
 * attacks hold pointers to the effect templates, and the rock in turn points at its debris. The
 * templates are function-local statics, so the pointers stay valid, and CombatPoolObjects lists
 * the same templates for the pool.
 */
#include "content/templates/combat.h"

#include <array>
#include <string>

#include "battle/enemies/battle_layers.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_effect_looks.h"
#include "battle/enemies/enemy_melee_attack.h"
#include "battle/enemies/enemy_range_attack.h"
#include "battle/enemies/enemy_throw_attack.h"
#include "battle/enemies/simple_projectile.h"
#include "engine/anim/flipbook.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"

namespace lastwall::content {

namespace {

using engine::Vec2;

// The kinds that do not strike with their hands: 3 spits, 6 throws.
constexpr int kSpitter = 3;
constexpr int kThrower = 6;

SoundManager::Clip Clip(const char* stem) {
    return engine::AudioClip::Load(std::string("Sounds/") + stem);
}

// Adds the Sprites/ folder itself, so callers pass the path below it: Zombies/zombie6_item loads
// Sprites/Zombies/zombie6_item. The colour lets one sprite serve in several tints.
engine::SpriteRenderer* Picture(engine::GameObject& go, const std::string& sprite, Vec2 size,
                                int order, engine::Color color = engine::Color::White()) {
    auto* picture = go.AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::LoadOrPlaceholder("Sprites/" + sprite);
    picture->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    picture->SetSize(size);
    picture->sortingOrder = order;
    picture->color = color;
    return picture;
}

// Loads numbered frames from 0 up: fx_burn with a count of 3 gives fx_burn0, fx_burn1 and
// fx_burn2.
engine::Flipbook* Frames(engine::GameObject& go, const std::string& stem, int count, float fps) {
    auto* book = go.AddComponent<engine::Flipbook>();
    for (int i = 0; i < count; ++i)
        book->frames.push_back(
            engine::Sprites::LoadOrPlaceholder("Sprites/" + stem + std::to_string(i)));
    book->framesPerSecond = fps;
    return book;
}

// A one-shot effect: `frames` copies of one sprite, then it puts itself away.
void OneShot(engine::GameObject& go, const std::string& sprite, int frames, float fps) {
    // The repeated sprite only sets how long the effect stays, frames / fps seconds: 4 at 10 gives
    // 0.4. No renderer is added here, so the caller adds the picture itself.
    auto* book = go.AddComponent<engine::Flipbook>();
    book->frames.assign(static_cast<size_t>(frames),
                        engine::Sprites::LoadOrPlaceholder("Sprites/" + sprite));
    book->framesPerSecond = fps;
    book->loop = false;
    book->deactivateAtEnd = true;
}

// Makes an empty child that marks a place on the enemy. The offset is given for an enemy of scale
// 1: {-0.35, 1.1} at scale 1.2 lands at {-0.42, 1.32}.
engine::Transform* Point(engine::GameObject& go, const char* name, Vec2 at, float scale) {
    engine::GameObject* point = engine::CreateObject(name, go.transform());
    point->transform()->SetLocalPosition({at.x * scale, at.y * scale, 0});
    return point->transform();
}

void AddMelee(engine::GameObject& go, float s) {
    auto* melee = go.AddComponent<EnemyMeleeAttack>();
    melee->targetLayer = battle_layers::Mask(battle_layers::kWall);
    // At the reaching hands, a little ahead of the body (the art faces left).
    melee->checkPoint = Point(go, "MeleePoint", {-0.35f, 1.1f}, s);
    melee->soundAttacks = {Clip("zombie_hand_attack_0"), Clip("zombie_hand_attack_1")};
}

// enemyLayer is meant from the zombie's side, so it holds the wall's mask. The scale moves the two
// points only; range, rate and damage are the same for a spitter of any height.
void AddSpit(engine::GameObject& go, float s) {
    auto* spit = go.AddComponent<EnemyRangeAttack>();
    spit->enemyLayer = battle_layers::Mask(battle_layers::kWall);
    spit->checkPoint = Point(go, "SpitCheck", {0, 1.2f}, s);
    spit->firePoint = Point(go, "FirePoint", {-0.4f, 1.65f}, s);
    spit->detectDistance = 6.5f;
    spit->shootingRate = 2.6f;
    spit->damage = 10;
    spit->soundShoot = Clip("enemy_shoot");
    spit->muzzleFX = &SpitMuzzleTemplate();
    spit->muzzleTracerFX = &SpitTracerTemplate();
}

// The rock leaves from a point 2.3 up at scale 1, well above the check point at 1.2. As with the
// other attacks, the target mask is the wall.
void AddThrow(engine::GameObject& go, float s) {
    auto* thrower = go.AddComponent<EnemyThrowAttack>();
    thrower->targetPlayer = battle_layers::Mask(battle_layers::kWall);
    thrower->checkPoint = Point(go, "ThrowCheck", {0, 1.2f}, s);
    thrower->throwPosition = Point(go, "ThrowPosition", {-0.2f, 2.3f}, s);
    thrower->_Grenade = &ThrownRockTemplate();
    thrower->soundAttack = Clip("enemy_throw");
}

// Builds one status picture as a child of the enemy. Offset and size both grow with the scale: the
// burn look at 1.5 is 1.35 x 2.4 and sits 1.35 up. The depth of -0.02 is not scaled, since it only
// orders the picture against the body.
engine::GameObject* Look(engine::GameObject& go, const char* name, const char* stem, int frames,
                         Vec2 at, Vec2 size, float s) {
    engine::GameObject* look = engine::CreateObject(name, go.transform());
    look->transform()->SetLocalPosition({at.x * s, at.y * s, -0.02f});
    Picture(*look, std::string(stem) + "0", size * s, 450);  // over the skeleton
    Frames(*look, stem, frames, 10);
    // Starts hidden, so a new enemy shows no status effect.
    look->SetActive(false);
    return look;
}

}  // namespace

const engine::Template& ThrownRockTemplate() {
    static const engine::Template rock{
        "ThrownRock", [](engine::GameObject& go) {
            // The rock lies on the enemies' layer, while the mask below names only the wall and
            // the ground, so other enemies are not among the things it breaks on.
            go.SetLayer(battle_layers::kEnemy);
            Picture(go, "Zombies/zombie6_item", {0.45f, 0.45f}, 60);
            auto* body = go.AddComponent<engine::Rigidbody2D>();
            body->SetMass(1);
            // A slow fall, so a throw of about 300 carries the rock the 7 units to the wall.
            body->SetGravityScale(0.5f);
            // A trigger, so the rock notices the wall without bouncing off it.
            auto* circle = go.AddComponent<engine::CircleCollider2D>();
            circle->SetRadius(0.2f);
            circle->SetIsTrigger(true);
            auto* projectile = go.AddComponent<SimpleProjectile>();
            projectile->LayerCollision = battle_layers::Mask(battle_layers::kWall) |
                                         battle_layers::Mask(battle_layers::kGround);
            projectile->DestroyEffect = &RockDebrisTemplate();
            projectile->soundHitEnemy = Clip("projectile_hit");
            projectile->soundHitNothing = Clip("projectile_break");
        }};
    return rock;
}

const engine::Template& RockDebrisTemplate() {
    static const engine::Template debris{"RockDebris", [](engine::GameObject& go) {
                                             Picture(go, "rock_debris", {0.9f, 0.9f}, 65);
                                             OneShot(go, "rock_debris", 4, 10);
                                         }};
    return debris;
}

// The green tint turns the shared muzzle flash into spit. Two frames at 20 a second show it for
// 0.1 seconds.
const engine::Template& SpitMuzzleTemplate() {
    static const engine::Template muzzle{
        "SpitMuzzle", [](engine::GameObject& go) {
            Picture(go, "muzzle_flash", {0.5f, 0.5f}, 66, {0.55f, 1, 0.35f, 1});
            OneShot(go, "muzzle_flash", 2, 20);
        }};
    return muzzle;
}

const engine::Template& SpitTracerTemplate() {
    static const engine::Template tracer{
        "SpitTracer", [](engine::GameObject& go) {
            // The streak starts at the mouth and runs along the shot.
            engine::GameObject* streak = engine::CreateObject("Streak", go.transform());
            // Half the streak's length of 4: a picture centred here covers 0 to 4 along the root's
            // x axis, so turning the root swings the streak about the mouth.
            streak->transform()->SetLocalPosition({2, 0, 0});
            Picture(*streak, "bullet_tracer", {4, 0.14f}, 64, {0.5f, 0.95f, 0.3f, 0.9f});
            // The flipbook goes on the root and not on the streak, so that its end, after 3 / 20 =
            // 0.15 seconds, deactivates the whole tracer and the streak with it.
            OneShot(go, "bullet_tracer", 3, 20);
        }};
    return tracer;
}

// Any id other than 3 and 6 gets the melee attack, so a new unit kind strikes with its hands
// unless a branch is added here.
void AddEnemyAttack(engine::GameObject& go, int unitId, float scale) {
    if (unitId == kSpitter)
        AddSpit(go, scale);
    else if (unitId == kThrower)
        AddThrow(go, scale);
    else
        AddMelee(go, scale);
}

void AddEnemyEffectLooks(engine::GameObject& go, float s) {
    auto* looks = go.AddComponent<EnemyEffectLooks>();
    // Looked up once, at this moment, so the Enemy component must already be on the object when
    // this function is called.
    looks->enemy = go.GetComponent<Enemy>();
    looks->burnLook = Look(go, "BurnLook", "fx_burn", 3, {0, 0.9f}, {0.9f, 1.6f}, s);
    looks->freezeLook = Look(go, "FreezeLook", "fx_freeze", 2, {0, 1.0f}, {1.4f, 2.1f}, s);
    looks->shockLook = Look(go, "ShockLook", "fx_shock", 3, {0, 1.3f}, {1.1f, 1.1f}, s);
}

// Rocks and debris have equal counts, 6 each, because a rock that breaks needs one debris effect.
std::vector<std::pair<const engine::Template*, int>> CombatPoolObjects() {
    return {{&ThrownRockTemplate(), 6},
            {&RockDebrisTemplate(), 6},
            {&SpitMuzzleTemplate(), 4},
            {&SpitTracerTemplate(), 4}};
}

}  // namespace lastwall::content
