/*
 * Sets up a lane for attack tests in which hits, texts and sounds can be read back. Construction
 * swaps the plain wall for a fortress with health, fills the pool, runs one step so the new
 * objects can start, and then clears the mixer's history so that a test does not count start-up
 * sounds. A test spawns enemies through the base scene, adds recording targets where it needs
 * them, and afterwards reads the damages, the fortress's health, the floating texts and the clips
 * played.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "battle/enemies/enemy_melee_attack.h"
#include "battle/enemies/enemy_range_attack.h"
#include "battle/enemies/enemy_scene.h"
#include "battle/enemies/enemy_throw_attack.h"
#include "battle/enemies/simple_projectile.h"
#include "battle/enemies/the_fortrest.h"
#include "battle/enemies/upgrade_wall.h"
#include "battle/enemies/weapon_effect_check.h"
#include "content/templates/combat.h"
#include "content/templates/floating_text.h"
#include "content/templates/sound_manager.h"
#include "core/feedback/floating_text.h"
#include "core/feedback/floating_text_manager.h"
#include "engine/audio/mixer.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/text.h"

namespace lastwall::testing {

// Takes hits and remembers them.
class DamageRecorder : public engine::Component, public ICanTakeDamage {
public:
    // Both lists grow together, so the same index in each belongs to the same hit, in order of
    // arrival.
    std::vector<float> damages;
    std::vector<engine::Vec2> points;
    void TakeDamage(float damage, engine::Vec2, engine::Vec2 hitPoint, engine::GameObject*,
                    BODYPART, const WeaponEffect*, WEAPON_EFFECT) override {
        damages.push_back(damage);
        points.push_back(hitPoint);
    }
};

// The enemy strip with a real fortress wall of 1000 health in place of the plain one, floating
// texts, a sound manager and the combat objects in the pool.
struct CombatScene : EnemyScene {
    CombatScene() {
        // Switched off because it would otherwise stand in the lane beside the fortress; the
        // object stays alive, so the base scene's pointer to it remains valid.
        wall->SetActive(false);
        static const engine::Template wallTemplate{
            "TheFortrest", [](engine::GameObject& go) {
                go.SetLayer(battle_layers::kWall);
                go.AddComponent<engine::BoxCollider2D>()->SetSize({1, 6});
                auto* upgrade = go.AddComponent<UpgradeWall>();
                upgrade->UpgradeSteps = {{0, 1000}};
                auto* wall = go.AddComponent<TheFortrest>();
                wall->upgradeWallParameter = upgrade;
                wall->fortrestLevels = {FortrestLevel{}};
                wall->shakeX = false;
            }};
        // The position is the wall's centre. Being 1 wide, it sits half a unit behind kWallFace so
        // that its front lies exactly there; being 6 high, it stands from y 0 to 6.
        fortress =
            engine::Instantiate(wallTemplate, {kWallFace - 0.5f, 3, 0}, engine::Quat::Identity())
                ->GetComponent<TheFortrest>();
        auto* texts = engine::CreateObject("Texts")->AddComponent<FloatingTextManager>();
        texts->FloatingText = &content::FloatingTextTemplate();
        SpawnSystemHelper::PreloadObject(&content::FloatingTextTemplate(), 8);
        for (const auto& [object, copies] : content::CombatPoolObjects())
            SpawnSystemHelper::PreloadObject(object, copies);
        engine::Instantiate(content::SoundManagerTemplate());
        runtime.Step();
        engine::Mixer::ClearHistory();
    }

    // A target of the wall's layer at `at`.
    DamageRecorder* Target(engine::Vec2 at, engine::Vec2 size = {1, 1}) {
        engine::GameObject* go = Block("Target", battle_layers::kWall, at, size);
        return go->AddComponent<DamageRecorder>();
    }

    // The texts floating now.
    static std::vector<std::string> Texts() {
        std::vector<std::string> shown;
        for (FloatingText* text : engine::FindObjectsOfType<FloatingText>())
            if (text->floatingText) shown.push_back(text->floatingText->text());
        return shown;
    }

    // Compares whole texts, so "20" is not found in "120".
    static bool Shows(const std::string& text) {
        const auto shown = Texts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }

    // Counts the plays since the history was last cleared. Part of the clip's name is enough, so
    // differently suffixed variants of one sound add up.
    static int Played(const std::string& clip) {
        int n = 0;
        for (const engine::AudioPlay& play : engine::Mixer::history())
            n += play.clip.find(clip) != std::string::npos;
        return n;
    }

    TheFortrest* fortress = nullptr;
};

}  // namespace lastwall::testing
