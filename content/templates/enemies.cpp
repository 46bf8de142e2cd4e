/*
 * Builds the zombies from code. EnemyTemplate picks a template by unit id, and instantiating it
 * runs BuildEnemy, which assembles skeleton, view, model, collider, mover, wall sensor and enemy
 * logic on one object, using that kind's row of kKinds for height and reach. Components are
 * created before others are pointed at them, so the wiring is plain pointer assignment.
 * Controllers, animation assets and templates are function statics, made on first use and shared
 * afterwards, so the template addresses stored in enemies stay valid. The health bar template and
 * the plain solid boxes the enemies run into are made here too.
 */
#include "content/templates/enemies.h"

#include <array>
#include <memory>
#include <string>

#include "battle/enemies/battle_layers.h"
#include "battle/enemies/check_target_helper.h"
#include "battle/enemies/controller_2d.h"
#include "battle/enemies/health_bar_enemy_new.h"
#include "battle/enemies/smart_enemy_grounded.h"
#include "battle/hero/unit_model.h"
#include "battle/hero/zombie_view.h"
#include "battle/weapons/give_coin_when_die.h"
#include "content/templates/boosters.h"
#include "content/templates/combat.h"
#include "core/shell/sorting_order_2d.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_json.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"

namespace lastwall::content {

namespace {

// What the editor would set per kind: the figure's height factor (as drawn by its skeleton)
// and how far ahead it senses the wall (its attack distance, melee kinds a little more).
struct KindLook {
    // Multiplies the collider, the sensor's height and width, the helmet and the health bar offset
    // in BuildEnemy. The skeleton is not scaled by it, so it has to agree with the height at which
    // the figure is already drawn.
    float scale;
    // Used as it stands, without the height factor: the kind with factor 1.3 senses at 1.5, not at
    // 1.95.
    float senseDistance;
};
// Indexed by unit id, so the order of the rows matters. If kEnemyKinds grows without a new row
// here, the missing row is filled with zeros, which gives an enemy with a collider of no size and
// no sensing distance.
constexpr std::array<KindLook, kEnemyKinds> kKinds = {{
    {1.0f, 1.2f},
    {0.95f, 1.1f},
    {1.3f, 1.5f},
    {1.0f, 6.0f},
    {1.0f, 1.2f},
    {1.05f, 1.3f},
    {1.0f, 7.0f},
}};

// The fallen helmet tumbles down and fades over this long.
constexpr float kHelmetFallSeconds = 0.8f;

// One controller serves the worn and the falling helmets of the enemies, so the animate functions
// work on the object they are given and keep no state of their own.
std::shared_ptr<const engine::AnimatorController> HelmetController() {
    static auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Idle", 1, true, "", {}, {}});
        engine::AnimatorState show{"Show", 0.3f, false, "Idle", {}, {}};
        show.animate = [](engine::GameObject& go, float t) {
            go.transform()->SetLocalScale({t, t, 1});
        };
        c->AddState(show);
        engine::AnimatorState hide{"Hide", kHelmetFallSeconds, false, "", {}, {}};
        hide.animate = [](engine::GameObject& go, float t) {
            // Fade and turn run on the same t: at t = 0.5 the picture is half transparent and
            // turned by -60 degrees, at t = 1 it is invisible and at -120.
            if (auto* picture = go.GetComponent<engine::SpriteRenderer>()) picture->color.a = 1 - t;
            go.transform()->SetLocalEulerAngles({0, 0, -120 * t});
        };
        c->AddState(hide);
        c->AddTransition("", "HelmetShow", "Show");
        c->AddTransition("", "HelmetHide", "Hide");
        return c;
    }();
    return controller;
}

// Where the helmet sits on an enemy of height factor 1: the top of its head.
constexpr engine::Vec3 kHelmetAt{-0.04f, 2.17f, -0.01f};

const engine::Template& HelmetTemplate() {
    static const engine::Template helmet{
        "Helmet", [](engine::GameObject& go) {
            auto* picture = go.AddComponent<engine::SpriteRenderer>();
            picture->sprite = engine::Sprites::LoadOrPlaceholder("Sprites/Zombies/helmet");
            picture->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
            picture->SetSize({0.62f, 0.46f});
            go.AddComponent<engine::Animator>()->SetController(HelmetController());
            // Both helmets of an enemy start hidden, so a zombie without one needs no extra step;
            // whoever gives it a helmet must activate the object.
            go.SetActive(false);
        }};
    return helmet;
}

// A helmet on the enemy: the worn one, or the one copied when it falls off.
engine::GameObject* AddHelmet(engine::Transform* parent, const char* name, float scale) {
    engine::GameObject* helmet = engine::Instantiate(HelmetTemplate(), parent);
    helmet->SetName(name);
    // Only x and y follow the height factor, z being a small depth offset. With factor 1.3 the
    // helmet sits at about (-0.05, 2.82), again on the top of the head.
    helmet->transform()->SetLocalPosition({kHelmetAt.x * scale, kHelmetAt.y * scale, kHelmetAt.z});
    helmet->transform()->SetLocalScale({scale, scale, 1});
    return helmet;
}

// Makes a new asset on each call; BuildEnemy keeps one per unit id. The strings are names of
// animations and events in the skeleton data, so they must match it letter for letter, including
// the odd ones with spaces and brackets.
std::shared_ptr<UnitAnimRefAsset> AnimAsset() {
    auto asset = std::make_shared<UnitAnimRefAsset>();
    asset->animList = {"appearance",     "go",          "idle_stay",
                       "attack_stay",    "damage1",     "die_1.2 (new)",
                       "die_headshot_2", "frozen_idle", "throwing_object",
                       "blinded",        "shoot"};
    asset->eventList = {"eventAttackStart", "eventAttack", "eventShoot", "eventThrow",
                        "eventFootstep"};
    // Set on the asset itself, as no listed name fills it: the death by a headshot.
    asset->unitAnims.dieHeadshot1 = "die_headshot_2";
    return asset;
}

// Sounds that fail to load are left out, so the result can be shorter than the list of stems or
// even empty, and an index into it is not tied to a stem.
std::vector<SoundManager::Clip> Clips(std::initializer_list<const char*> stems) {
    std::vector<SoundManager::Clip> clips;
    for (const char* stem : stems)
        if (auto clip = engine::AudioClip::Load(std::string("Sounds/") + stem))
            clips.push_back(clip);
    return clips;
}

// Unlike Clips, this keeps the source even when the sound does not load; its clip is then null.
// Play on awake is off so that a spawning zombie does not start its groan, step and jump sounds at
// once.
engine::AudioSource* AddSource(engine::GameObject& go, const char* stem) {
    auto* source = go.AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Load(std::string("Sounds/") + stem);
    source->playOnAwake = false;
    return source;
}

// The id indexes two arrays unchecked, so it must lie between 0 and kEnemyKinds - 1. EnemyTemplate
// ensures this by binding ids from its own loop.
void BuildEnemy(engine::GameObject& go, int unitId) {
    static std::array<std::shared_ptr<UnitAnimRefAsset>, kEnemyKinds> assets;
    // A reference to the slot, so the assignment below fills the static array. Later zombies of
    // the same kind share that asset, and a change made to it through one of them shows in the
    // others.
    auto& asset = assets[static_cast<size_t>(unitId)];
    if (!asset) asset = AnimAsset();
    const float s = kKinds[static_cast<size_t>(unitId)].scale;

    go.SetLayer(battle_layers::kEnemy);
    auto* skeleton = go.AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(
        engine::SkeletonJson::Load("Skeletons/zombie" + std::to_string(unitId)));
    auto* view = go.AddComponent<ZombieView>();
    view->currentAnimObj = asset;
    view->skeletonAnimation = skeleton;
    view->gunSource = AddSource(go, "zombie_groan_0");
    view->footstepSource = AddSource(go, "footstep");
    view->jumpSource = AddSource(go, "jump");
    auto* model = go.AddComponent<UnitModel>();
    // View and model refer to each other, so the second link can be set only once both components
    // exist.
    view->model = model;
    model->unitView = view;

    auto* box = go.AddComponent<engine::BoxCollider2D>();
    // The offset is half the height, which puts the bottom of the box at the object's origin, the
    // feet. With factor 1.3 the box is 2.47 high, is centred at 1.235 and so spans 0 to 2.47.
    box->SetSize({0.7f * s, 1.9f * s});
    box->SetOffset({0, 0.95f * s});

    auto* mover = go.AddComponent<Controller2D>();
    // The enemy layer is not in this mask, so other zombies are not among the things that block
    // the mover.
    mover->collisionMask =
        battle_layers::Mask(battle_layers::kGround) | battle_layers::Mask(battle_layers::kWall);
    mover->boxcollider = box;

    engine::GameObject* eyes = engine::CreateObject("CheckPoint", go.transform());
    eyes->transform()->SetLocalPosition({0, 1.2f * s, 0});
    auto* sensor = go.AddComponent<CheckTargetHelper>();
    sensor->targetLayer = battle_layers::Mask(battle_layers::kWall);
    sensor->checkPoint = eyes->transform();
    sensor->detectDistance = kKinds[static_cast<size_t>(unitId)].senseDistance;
    sensor->width = 1.5f * s;
    sensor->numberLineCheck = 3;

    auto* sorting = go.AddComponent<SortingOrder2D>();
    sorting->skeletonOrder = true;
    sorting->targetSkeleton = skeleton;

    auto* enemy = go.AddComponent<SmartEnemyGrounded>();
    enemy->unitId = unitId;
    enemy->model = model;
    // The head zone: from the top of the collider down to a little over a quarter of it.
    enemy->headshotColiderPos = {0, 0.55f * s};
    // Higher than the helmet at 2.17 times the factor, so that the bar clears the head whether or
    // not a helmet is worn.
    enemy->healthBarOffset = {0, 2.45f * s};
    enemy->healthBarObjSetInEditor = &EnemyHealthBarTemplate();
    // The helmet on the head and the one that falls are separate objects at the same spot. The
    // fall can therefore move, turn and fade its own copy without disturbing the worn one.
    engine::GameObject* worn = AddHelmet(go.transform(), "HelmetPoint", s);
    enemy->helmetPointObj = worn;
    enemy->helmetAnim = worn->GetComponent<engine::Animator>();
    enemy->helmetObj = AddHelmet(go.transform(), "HelmetFall", s);
    enemy->soundHit = Clips({"zombie_hit_0", "zombie_hit_1"});
    enemy->soundHitHelmet = Clips({"zombie_hit_helmet"});
    enemy->soundDie = Clips({"zombie_die_0", "zombie_die_1"});
    enemy->soundHeadshot = Clips({"zombie_headshot"});
    enemy->soundSpawn = Clips({"zombie_spawn_0", "zombie_spawn_1"});
    AddEnemyAttack(go, unitId, s);
    AddEnemyEffectLooks(go, s);
    go.AddComponent<GiveCoinWhenDie>()->coinObj = &DropTemplate();
}

}  // namespace

// An id outside the table is clamped rather than refused: -1 gives kind 0 and 9 gives kind 6. The
// reference points into a static array and may be kept.
const engine::Template& EnemyTemplate(int unitId) {
    static const std::array<engine::Template, kEnemyKinds> templates = [] {
        std::array<engine::Template, kEnemyKinds> all;
        for (int id = 0; id < kEnemyKinds; ++id)
            all[static_cast<size_t>(id)] = {"Zombie" + std::to_string(id),
                                            [id](engine::GameObject& go) { BuildEnemy(go, id); }};
        return all;
    }();
    return templates[static_cast<size_t>(std::clamp(unitId, 0, kEnemyKinds - 1))];
}

// The pointers lead into the static array behind EnemyTemplate, so the caller does not own them,
// and the position in the list equals the unit id.
std::vector<const engine::Template*> EnemyTemplates() {
    std::vector<const engine::Template*> all;
    for (int id = 0; id < kEnemyKinds; ++id) all.push_back(&EnemyTemplate(id));
    return all;
}

// The collider gets no offset, so `at` is the centre of the box: for ground whose top is at height
// h, pass h minus half the height. The object has no picture.
engine::GameObject* MakeSolidBlock(const char* name, int layer, engine::Vec2 at,
                                   engine::Vec2 size) {
    engine::GameObject* go = engine::CreateObject(name);
    go->SetLayer(layer);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return go;
}

const engine::Template& EnemyHealthBarTemplate() {
    static const engine::Template bar{
        "HealthBarEnemy", [](engine::GameObject& go) {
            auto* frame = go.AddComponent<engine::SpriteRenderer>();
            frame->sprite = engine::Sprites::LoadOrPlaceholder("Sprites/progress_frame");
            frame->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
            frame->SetSize({0.9f, 0.12f});
            frame->sortingOrder = 500;
            // The fill is scaled from its left end.
            engine::GameObject* pivot = engine::CreateObject("Fill", go.transform());
            // The pivot stands at the left end of the fill and the picture is shifted right by
            // half its width of 0.86. At x scale 1 it covers -0.43 to 0.43, at 0.5 it covers -0.43
            // to 0, so the left end stays put.
            pivot->transform()->SetLocalPosition({-0.43f, 0, -0.01f});
            engine::GameObject* fill = engine::CreateObject("Picture", pivot->transform());
            fill->transform()->SetLocalPosition({0.43f, 0, 0});
            auto* picture = fill->AddComponent<engine::SpriteRenderer>();
            picture->sprite = engine::Sprites::LoadOrPlaceholder("Sprites/health_fill");
            picture->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
            picture->SetSize({0.86f, 0.08f});
            // One above the frame, so that the fill is drawn over it.
            picture->sortingOrder = 501;
            auto* health = go.AddComponent<HealthBarEnemyNew>();
            // This has to be the pivot, not the picture: scaling the picture would shrink it
            // towards its own centre.
            health->healthBar = pivot->transform();
            health->backgroundImage = frame;
            health->barImage = picture;
        }};
    return bar;
}

}  // namespace lastwall::content
