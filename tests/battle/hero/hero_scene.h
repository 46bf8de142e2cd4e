#pragma once

#include <memory>
#include <vector>

#include "battle/enemies/battle_layers.h"
#include "battle/enemies/i_can_take_damage.h"
#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/player_controller.h"
#include "battle/state/game_manager.h"
#include "content/templates/hero.h"
#include "content/ui/ui_builder.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/input/input_timeline.h"
#include "engine/physics/collider2d.h"
#include "engine/sdl/headless_front_end.h"

namespace lastwall::testing {

// A body on the enemy layer that records the hits it takes.
class Dummy : public engine::Component, public ICanTakeDamage {
public:
    std::vector<float> hits;
    std::vector<engine::Vec2> points;
    void TakeDamage(float damage, engine::Vec2, engine::Vec2 hitPoint, engine::GameObject*,
                    BODYPART, const WeaponEffect*, WEAPON_EFFECT) override {
        hits.push_back(damage);
        points.push_back(hitPoint);
    }
};

// A weapon step that always deals `damage` (no roll), 10 bullets a clip, 0.2 s between pulls
// and a reload of 1 s.
inline UpgradeStep PlainStep(int damage = 100) {
    UpgradeStep step;
    step.damage = damage;
    step.clipSize = 10;
    step.bulletPart = 1;
    step.bulletSet = 1;
    step.shotPause = 0.2f;
    step.rechargeTime = 1;
    step.accuracy = 100;
    step.minPercentAffect = 100;
    return step;
}

// The starting pistol as the only weapon of the catalogue, one plain step (the packaged records
// come with the start scene).
inline void PistolOnly() {
    WeaponData pistol;
    pistol.UpgradeSteps = {PlainStep(40)};
    PlayerProfile::weaponsList = {pistol};
}

// A player past the first battle's lesson with the Uzi (weapon 1, `uziBullets` stored, clips
// of 10) in slot 0, the shotgun (weapon 2, `shotgunBullets` stored, clips of 6) in slot 1 and the
// unlimited starting pistol (weapon 0) in slot 2, one plain step each; the packaged records come
// with the start scene.
inline void UziShotgunPistol(int uziBullets = 30, int shotgunBullets = 30) {
    PlayerProfile::isFirstStartMode(false);
    PlayerProfile::weaponsList.clear();
    auto& data = *PlayerProfile::gameData;
    data.playerWeapons.clear();
    const int stored[] = {-100, uziBullets, shotgunBullets};
    for (int id = 0; id < 3; ++id) {
        WeaponData weapon;
        weapon.idWeapon = id;
        weapon.gunType = static_cast<GunType>(id);
        weapon.UpgradeSteps = {PlainStep()};
        if (id == 2) weapon.UpgradeSteps[0].clipSize = 6;
        PlayerProfile::weaponsList.push_back(weapon);
        PlayerWeapon owned;
        owned.itemId = id;
        owned.bulletsCount = stored[id];
        owned.clipsCount = id == 0 ? -100 : (stored[id] + 9) / 10;
        data.playerWeapons.push_back(owned);
    }
    const int slots[] = {1, 2, 0, -100};
    for (size_t slot = 0; slot < 4; ++slot) {
        data.weaponSlots[slot].enableSlot = true;
        data.weaponSlots[slot].itemIdSlot = slots[slot];
        if (slots[slot] >= 0)
            data.playerWeapons[static_cast<size_t>(slots[slot])].slotId = static_cast<int>(slot);
    }
    PlayerProfile::weaponsListAvaleble = {0, 1, 2};
}

// The battle around the hero at 60 frames a second: a battle manager in Playing, a camera, the
// tracers' pool and a catalogue of the six firearms (weapon id i has gun type i) with one step
// each. The profile owns every weapon with `bullets` stored bullets (the pistol unlimited) and
// slot i holds weapon `slots[i]`.
struct HeroScene {
    explicit HeroScene(std::vector<int> slots = {0}, engine::InputTimeline input = {}) {
        runtime.SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>(std::move(input)));
        engine::Random::InitState(7);
        battle_layers::NameLayers();
        PlrRemoteSettings::accurateShotToAimPoint = false;
        PlayerProfile::screenWidthInWorldUnits = 8.9f;
        PlayerProfile::gameData = std::make_unique<PlrProfData>();
        PlayerProfile::weaponsList.clear();
        PlayerProfile::gameData->playerWeapons.clear();
        for (int id = 0; id < 6; ++id) {
            WeaponData weapon;
            weapon.idWeapon = id;
            weapon.gunType = static_cast<GunType>(id);
            weapon.UpgradeSteps = {PlainStep(), PlainStep()};
            PlayerProfile::weaponsList.push_back(weapon);
            PlayerWeapon owned;
            owned.itemId = id;
            owned.slotId = -100;
            owned.bulletsCount = id == 0 ? -100 : 30;
            owned.clipsCount = 3;
            PlayerProfile::gameData->playerWeapons.push_back(owned);
        }
        PlayerProfile::gameData->weaponSlots.resize(4);
        for (auto& slot : PlayerProfile::gameData->weaponSlots) slot.itemIdSlot = -100;
        for (size_t i = 0; i < slots.size(); ++i) Equip(static_cast<int>(i), slots[i]);
        content::MakeMainCamera();
        manager = engine::CreateObject("GameManager")->AddComponent<GameManager>();
        manager->State(GameState::Playing);
        auto* pool = engine::CreateObject("Pool")->AddComponent<SpawnSystemHelper>();
        pool->objectsToPreload = {&content::TracerTemplate(), &content::ShellTemplate()};
        pool->objectsToPreloadTimes = {8, 4};
        runtime.Step();
    }
    ~HeroScene() { PlayerProfile::gameData.reset(); }

    static void Equip(int slot, int weapon) {
        PlayerProfile::gameData->weaponSlots[static_cast<size_t>(slot)].itemIdSlot = weapon;
        PlayerProfile::gameData->playerWeapons[static_cast<size_t>(weapon)].slotId = slot;
    }
    static PlayerWeapon& Saved(int weapon) {
        return PlayerProfile::gameData->playerWeapons[static_cast<size_t>(weapon)];
    }
    static UpgradeStep& Step(int weapon) {
        return PlayerProfile::weaponsList[static_cast<size_t>(weapon)].UpgradeSteps[0];
    }

    // One active hero model of that gun type, its feet at `at`, after its first frame.
    PlayerController* Hero(GunType type = GunType::Pistol, engine::Vec2 at = {-6, 0}) {
        engine::GameObject* go = engine::Instantiate(content::HeroModelTemplate(type));
        go->transform()->SetPosition({at.x, at.y, 0});
        go->SetActive(true);
        runtime.Step();
        return go->GetComponent<PlayerController>();
    }
    // The hero switch with one model per gun type, as the battle scene builds it.
    CharacterManagerBySlot* Switch() {
        engine::GameObject* holder = engine::CreateObject("CharacterHolder");
        auto* switcher = holder->AddComponent<CharacterManagerBySlot>();
        for (GunType type : content::HeroGunTypes()) {
            engine::GameObject* go =
                engine::Instantiate(content::HeroModelTemplate(type), holder->transform());
            go->transform()->SetPosition({-6, 0, 0});
            switcher->Players.push_back(go->GetComponent<PlayerController>());
        }
        runtime.RunFrames(2);
        return switcher;
    }
    // A 0.6 x 2 target standing on y = 0 at x, nearer the camera for a smaller z.
    Dummy* Target(float x, float y = 0, float z = 0) {
        engine::GameObject* go = engine::CreateObject("Target");
        go->SetLayer(battle_layers::kEnemy);
        go->transform()->SetPosition({x, y, z});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.6f, 2});
        box->SetOffset({0, 1});
        return go->AddComponent<Dummy>();
    }
    void RunSeconds(float seconds) { runtime.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::Runtime runtime;
    GameManager* manager = nullptr;
};

}  // namespace lastwall::testing
