/*
 * Describes the bombs, blasts, hit effects, air strikes and drops of a battle as templates, that
 * is, a name with a function that fills an empty object when a copy is made. A bomb holds pointers
 * to the blast template and to the three hit effect templates, and the two air strikes point at
 * that same blast. The templates are function-local statics, so these pointers stay valid and
 * repeated calls give the same address. BoosterPoolObjects pairs the same templates with copy
 * counts for the battle's pool.
 */
#include "content/templates/boosters.h"

#include <string>

#include "battle/enemies/battle_layers.h"
#include "battle/weapons/bomb_hit_effect.h"
#include "battle/weapons/coin_item.h"
#include "battle/weapons/grenade.h"
#include "battle/weapons/rocket_manager.h"
#include "core/feedback/auto_destroy.h"
#include "engine/anim/flipbook.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"

namespace lastwall::content {

namespace {

SoundManager::Clip Clip(const char* stem) {
    return engine::AudioClip::Load(std::string("Sounds/") + stem);
}

// Takes the sprite's whole path, folder included, because the callers here draw from both Icons/
// and Sprites/. The renderer is returned so that a caller can keep it, as the drop does.
engine::SpriteRenderer* Picture(engine::GameObject& go, const std::string& sprite,
                                engine::Vec2 size, int order) {
    auto* picture = go.AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::LoadOrPlaceholder(sprite);
    picture->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    picture->SetSize(size);
    picture->sortingOrder = order;
    return picture;
}

// What tells one bomb from another. The id picks the icon and also becomes the grenade's idItem,
// so a changed id moves both together.
struct BombLook {
    int boosterId;
    const char* sound;
};

// EXPLODE has no case of its own: it takes the default, id 0, as would a type with no bomb. FREEZE
// gives id 3 and so the icon booster3.
BombLook LookOf(EffectType type) {
    switch (type) {
        case EffectType::FLASH:
            return {1, "booster_flash"};
        case EffectType::BURNING:
            return {2, "booster_burning"};
        case EffectType::FREEZE:
            return {3, "booster_freeze"};
        default:
            return {0, "booster_explode"};
    }
}

// What a bomb leaves on an enemy it hit: a looping flipbook on a picture at `at` above the
// enemy's feet, hidden again when the effect's time is over.
void BuildHitEffect(engine::GameObject& go, const std::string& stem, int frames, engine::Vec2 at,
                    engine::Vec2 size) {
    // The picture is a child so that it can be offset while the root stays at the feet. The
    // flipbook goes on the child, beside the renderer, and the components that time the effect go
    // on the root.
    engine::GameObject* picture = engine::CreateObject("Picture", go.transform());
    picture->transform()->SetLocalPosition({at.x, at.y, -0.03f});
    Picture(*picture, "Sprites/" + stem + "0", size, 460);  // over the enemy's skeleton
    auto* book = picture->AddComponent<engine::Flipbook>();
    // Frame files are numbered from 0: fx_fire_pool with 3 frames loads fx_fire_pool0 to
    // fx_fire_pool2. At 10 frames a second that loop lasts 0.3 seconds.
    for (int i = 0; i < frames; ++i)
        book->frames.push_back(
            engine::Sprites::LoadOrPlaceholder("Sprites/" + stem + std::to_string(i)));
    book->framesPerSecond = 10;
    go.AddComponent<AutoDestroy>();
    go.AddComponent<BombHitEffect>();
}

// Fills a bomb of one type; what differs between types is the icon, the id, the sound, the effect
// type and the burning sound. The circle is a trigger, so the bomb reports contacts without
// pushing what it touches.
void BuildBomb(engine::GameObject& go, EffectType type) {
    const BombLook look = LookOf(type);
    Picture(go, "Icons/Boosters/booster" + std::to_string(look.boosterId), {0.5f, 0.5f}, 70);
    auto* body = go.AddComponent<engine::Rigidbody2D>();
    body->SetMass(1);
    auto* circle = go.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.15f);
    circle->SetIsTrigger(true);
    auto* bomb = go.AddComponent<Grenade>();
    bomb->idItem = look.boosterId;
    bomb->_effectType = type;
    bomb->targetLayer = battle_layers::Mask(battle_layers::kEnemy);
    // Only addresses are stored here. Asking for a template does not run its build function, so
    // making a bomb creates no blast or hit effect. The bomb gets the three hit effects whatever
    // its type, and _effectType tells it which kind it is.
    bomb->blowFX = &BlastTemplate();
    bomb->burningFX = &HitEffectTemplate(EffectType::BURNING);
    bomb->frozenFX = &HitEffectTemplate(EffectType::FREEZE);
    bomb->shokingFX = &HitEffectTemplate(EffectType::FLASH);
    bomb->sfxSoundObj = {Clip(look.sound), 1};
    // FLASH and FREEZE get this clip as well as BURNING; a plain explosion has no lasting effect
    // to sound for, so its field stays unset.
    if (type != EffectType::EXPLODE) bomb->burningSound = Clip("burning");
    bomb->rig = body;
}

// Shared by the rocket and the air bomb, which differ only in picture size. StrikeFall is handed
// the child's transform, so the picture can move apart from the root that carries
// RocketController.
void BuildStrike(engine::GameObject& go, float size, float damage) {
    engine::GameObject* picture = engine::CreateObject("Picture", go.transform());
    Picture(*picture, "Sprites/missile", {size, size}, 72);
    auto* fall = go.AddComponent<StrikeFall>();
    fall->picture = picture->transform();
    auto* strike = go.AddComponent<RocketController>();
    strike->soundExplosion = Clip("explosion");
    strike->explosionFX = &BlastTemplate();
    strike->damage = damage;
}

}  // namespace

// The four templates are built together on the first call, whatever the type asked for, and later
// calls only choose among them. A type without a case gets the plain grenade.
const engine::Template& BombTemplate(EffectType type) {
    static const engine::Template grenade{
        "BoosterGrenade", [](engine::GameObject& go) { BuildBomb(go, EffectType::EXPLODE); }};
    static const engine::Template flash{
        "BoosterFlash", [](engine::GameObject& go) { BuildBomb(go, EffectType::FLASH); }};
    static const engine::Template molotov{
        "BoosterMolotov", [](engine::GameObject& go) { BuildBomb(go, EffectType::BURNING); }};
    static const engine::Template freeze{
        "BoosterFreeze", [](engine::GameObject& go) { BuildBomb(go, EffectType::FREEZE); }};
    switch (type) {
        case EffectType::FLASH:
            return flash;
        case EffectType::BURNING:
            return molotov;
        case EffectType::FREEZE:
            return freeze;
        default:
            return grenade;
    }
}

const engine::Template& BlastTemplate() {
    static const engine::Template blast{
        "Blast", [](engine::GameObject& go) {
            Picture(go, "Sprites/explosion", {3.2f, 3.2f}, 75);
            auto* book = go.AddComponent<engine::Flipbook>();
            // Eight copies of one sprite make the flipbook a timer: at 12 frames a second the
            // blast stays for 8 / 12, about 0.67 seconds. Without looping it reaches its end and
            // deactivates the object, so a pooled copy is put away and not destroyed.
            book->frames.assign(8, engine::Sprites::LoadOrPlaceholder("Sprites/explosion"));
            book->framesPerSecond = 12;
            book->loop = false;
            book->deactivateAtEnd = true;
        }};
    return blast;
}

const engine::Template& HitEffectTemplate(EffectType type) {
    static const engine::Template fire{
        "BurningFX", [](engine::GameObject& go) {
            BuildHitEffect(go, "fx_fire_pool", 3, {0, 0.2f}, {1.5f, 0.75f});
        }};
    static const engine::Template ice{
        "FrozenFX", [](engine::GameObject& go) {
            BuildHitEffect(go, "fx_ice_crust", 2, {0, 0.55f}, {1.3f, 1.3f});
        }};
    static const engine::Template stars{
        "ShokingFX", [](engine::GameObject& go) {
            BuildHitEffect(go, "fx_stun_stars", 4, {0, 2.3f}, {1.1f, 0.55f});
        }};
    switch (type) {
        case EffectType::BURNING:
            return fire;
        case EffectType::FREEZE:
            return ice;
        default:
            return stars;
    }
}

const engine::Template& RocketTemplate() {
    static const engine::Template rocket{
        "Rocket", [](engine::GameObject& go) { BuildStrike(go, 0.7f, 150); }};
    return rocket;
}

const engine::Template& AirBombTemplate() {
    static const engine::Template bomb{"AirBomb",
                                       [](engine::GameObject& go) { BuildStrike(go, 1.1f, 150); }};
    return bomb;
}

const engine::Template& DropTemplate() {
    static const engine::Template drop{
        "CoinItem", [](engine::GameObject& go) {
            auto* circle = go.AddComponent<engine::CircleCollider2D>();
            circle->SetRadius(0.45f);
            circle->SetIsTrigger(true);
            auto* item = go.AddComponent<CoinItem>();
            // Over the bodies of the fallen, which lie where the drop does.
            item->iconBonus = Picture(go, "Icons/Currency/currency0", {0.8f, 0.8f}, 600);
            // The coin icon is read back from the renderer made just above, so this line must stay
            // after it.
            item->iconBonusCoin = item->iconBonus->sprite;
            item->sound = Clip("coin_pickup");
            item->soundEquip = Clip("equip");
        }};
    return drop;
}

// Bombs have 3 copies of each type, 12 in all, while each hit effect has 8, since one bomb can
// leave an effect on several enemies at once.
std::vector<std::pair<const engine::Template*, int>> BoosterPoolObjects() {
    return {{&BombTemplate(EffectType::EXPLODE), 3},
            {&BombTemplate(EffectType::FLASH), 3},
            {&BombTemplate(EffectType::BURNING), 3},
            {&BombTemplate(EffectType::FREEZE), 3},
            {&BlastTemplate(), 4},
            {&HitEffectTemplate(EffectType::BURNING), 8},
            {&HitEffectTemplate(EffectType::FREEZE), 8},
            {&HitEffectTemplate(EffectType::FLASH), 8},
            {&DropTemplate(), 3}};
}

}  // namespace lastwall::content
