/*
 * Builds the hero model for a gun type, along with the tracer and the shell casing its shots use.
 * HeroModelTemplate makes one template per type on demand; its build function puts skeleton, view,
 * unit model and player controller on the object and links them. The models share one table of
 * animation names, indexed by gun type and filled from the list in HeroGunTypes. Hero, tracer and
 * shell are built inactive, so the code that takes one must place it and switch it on.
 */
#include "content/templates/hero.h"

#include <map>
#include <memory>

#include "battle/enemies/battle_layers.h"
#include "battle/hero/bullet2.h"
#include "battle/hero/hero_view.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/shell_eject.h"
#include "battle/hero/unit_model.h"
#include "core/shell/sorting_order_2d.h"
#include "engine/anim/flipbook.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_json.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"

namespace lastwall::content {

namespace {
// Where the muzzle is on the hero figure, from the model's feet.
constexpr engine::Vec3 kMuzzle{0.6f, 0.97f, 0};
// From the top of the wall to its foot: at the bottom the muzzle is at the height of the lowest
// lane's bodies, so a straight shot (a press near the wall) hits an enemy standing at the foot.
constexpr engine::Vec2 kLineToBottom{0.5f, -4.9f};

// Bare hands (None) count as cold too. The answer decides two things: the attack uses the melee
// animation in place of a shot, and no shell is ejected.
bool IsCold(GunType type) {
    return type == GunType::None || type == GunType::Bita || type == GunType::Katana ||
           type == GunType::BrassKnuckles;
}

// Every gun type's animation set, by the names of the hero skeleton ("<type>_<action>").
std::shared_ptr<const AnimRefAssetHero> HeroAnimSets() {
    static const auto sets = [] {
        auto all = std::make_shared<AnimRefAssetHero>();
        // The table is indexed by the enum's value, so BrassKnuckles must stay the highest value
        // in use. A type that is not in HeroGunTypes and is not set below keeps an empty entry.
        all->animData.resize(static_cast<size_t>(GunType::BrassKnuckles) + 1);
        for (GunType type : HeroGunTypes()) {
            const std::string prefix = std::string(platform::EnumName(type)) + "_";
            UnitAnimData& set = all->animData[static_cast<size_t>(type)];
            set.weaponType = type;
            set.idle = prefix + "idle";
            set.walk = prefix + "walk";
            // Run plays the walk animation, as tired below plays idle, so the skeleton needs no
            // separate ones for them.
            set.run = prefix + "walk";
            set.reload = prefix + "reload";
            set.hit = prefix + "hit";
            set.die1 = prefix + "die";
            set.heroTired = prefix + "idle";
            set.attack = prefix + "melee";
            // For cold weapons shoot and attack are the same melee swing; a firearm has both, so
            // it can still strike.
            set.shoot = IsCold(type) ? prefix + "melee" : prefix + "shoot";
            set.shootLinkEvent = "eventShoot";
        }
        // Brass knuckles are swung by the bare-hands figure.
        all->animData[static_cast<size_t>(GunType::BrassKnuckles)] =
            all->animData[static_cast<size_t>(GunType::None)];
        // The copy above also took over the type None, so the right type is put back. Both steps
        // must follow the loop, which fills the entry for None.
        all->animData[static_cast<size_t>(GunType::BrassKnuckles)].weaponType =
            GunType::BrassKnuckles;
        return all;
    }();
    return sets;
}

// The type selects the animation set and the weapon setup, while the skeleton file is the same for
// the types.
void BuildHero(engine::GameObject& go, GunType type) {
    auto* skeleton = go.AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(engine::SkeletonJson::Load("Skeletons/hero"));
    auto* view = go.AddComponent<HeroView>();
    view->animRefAssetHeroParam = HeroAnimSets();
    view->skeletonAnimation = skeleton;
    view->weaponType = type;
    auto* gunSound = go.AddComponent<engine::AudioSource>();
    gunSound->playOnAwake = false;
    view->gunSource = gunSound;
    auto* model = go.AddComponent<UnitModel>();
    view->model = model;
    model->unitView = view;
    auto* sorting = go.AddComponent<SortingOrder2D>();
    sorting->skeletonOrder = true;
    sorting->targetSkeleton = skeleton;
    // The hero stays in front of the wall it stands on, wherever it is on its line.
    sorting->update = true;
    // Together with the running update this lifts the order well above what the position alone
    // would give.
    sorting->offsetStep = 200;

    // The three points are children of the model, so they move with it, and their positions are
    // measured from its feet.
    engine::GameObject* muzzle = engine::CreateObject("FirePoint", go.transform());
    muzzle->transform()->SetLocalPosition(kMuzzle);
    engine::GameObject* shells = engine::CreateObject("ShellPoint", go.transform());
    shells->transform()->SetLocalPosition({0.3f, 0.9f, 0});
    engine::GameObject* hand = engine::CreateObject("ThrowPoint", go.transform());
    hand->transform()->SetLocalPosition({0.2f, 1.3f, 0});

    auto* hero = go.AddComponent<PlayerController>();
    hero->currentGunType = type;
    hero->model = model;
    hero->firePoint = muzzle->transform();
    hero->shellPoint = shells->transform();
    hero->throwPoint = hand->transform();
    hero->bullet2 = &TracerTemplate();
    // For a cold weapon the field keeps its default. The tracer above is set for cold weapons as
    // well.
    if (!IsCold(type)) hero->shellFX = &ShellTemplate();
    hero->targetLayer = battle_layers::Mask(battle_layers::kEnemy);
    hero->reloadPerShoot = type == GunType::Shotgun;
    // From the top of the wall down its front, towards the field.
    hero->localPointB = kLineToBottom;
    // Done last, when the parts are linked; a new model stays hidden until its gun is chosen.
    go.SetActive(false);
}
}  // namespace

// This list also drives HeroAnimSets, so a type added here needs its animations in the hero
// skeleton under the matching prefix. BrassKnuckles is left out because it borrows the set of
// None.
const std::vector<GunType>& HeroGunTypes() {
    static const std::vector<GunType> types = {
        GunType::Pistol,     GunType::Usi,  GunType::Shotgun, GunType::M16,   GunType::Sniper,
        GunType::Machinegun, GunType::None, GunType::Bita,    GunType::Katana};
    return types;
}

const engine::Template& HeroModelTemplate(GunType type) {
    // A map keeps its elements in place when others are added, so references returned earlier stay
    // valid while more types are requested. A vector could move them.
    static std::map<GunType, engine::Template> templates;
    auto found = templates.find(type);
    if (found == templates.end())
        found =
            templates
                .emplace(type,
                         engine::Template{"Player_" + std::string(platform::EnumName(type)),
                                          [type](engine::GameObject& go) { BuildHero(go, type); }})
                .first;
    return found->second;
}

const engine::Template& TracerTemplate() {
    static const engine::Template tracer{
        "Bullet2", [](engine::GameObject& go) {
            auto* picture = go.AddComponent<engine::SpriteRenderer>();
            picture->sprite = engine::Sprites::LoadOrPlaceholder("Sprites/bullet_tracer");
            picture->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
            picture->SetSize({1, 0.12f});
            picture->sortingOrder = 50;
            auto* body = go.AddComponent<engine::Rigidbody2D>();
            // A kinematic body is not moved by gravity or collisions, so the bullet's own code
            // sets its path; the trigger reports what it touches without pushing it.
            body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            auto* box = go.AddComponent<engine::BoxCollider2D>();
            // Shorter than the streak of length 1 and centred on it, so the ends of the picture
            // reach beyond the part that hits.
            box->SetSize({0.3f, 0.1f});
            box->SetIsTrigger(true);
            auto* bullet = go.AddComponent<Bullet2>();
            bullet->sP = picture;
            bullet->rb = body;
            go.SetActive(false);
        }};
    return tracer;
}

const engine::Template& ShellTemplate() {
    static const engine::Template shell{
        "Shell", [](engine::GameObject& go) {
            auto* picture = go.AddComponent<engine::SpriteRenderer>();
            // No sprite is set here, since the flipbook below supplies the pictures.
            picture->sortingOrder = 55;
            go.transform()->SetLocalScale({0.5f, 0.5f, 1});
            auto* tumble = go.AddComponent<engine::Flipbook>();
            // The four pictures are listed twice to give two turns: 8 frames at 16 per second last
            // 0.5 seconds, after which the shell switches itself off. Changing either number
            // changes its lifetime.
            for (int turn = 0; turn < 2; ++turn)
                for (int i = 0; i < 4; ++i)
                    tumble->frames.push_back(engine::Sprites::LoadOrPlaceholder(
                        "Sprites/shell_casing" + std::to_string(i)));
            tumble->framesPerSecond = 16;
            tumble->loop = false;
            tumble->deactivateAtEnd = true;
            go.AddComponent<engine::Rigidbody2D>();
            go.AddComponent<ShellEject>();
            go.SetActive(false);
        }};
    return shell;
}

}  // namespace lastwall::content
