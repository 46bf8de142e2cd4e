#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/hero/hero_scene.h"
#include "battle/ui/menu_manager.h"
#include "battle/ui/slot_battle_generic.h"
#include "battle/ui/ui_ui.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/input/input_timeline.h"
#include "support/battle_scene.h"

namespace lastwall::testing {

// The real defence scene with its HUD, over a catalogue of six firearms (weapon id i has gun
// type i, one plain step each: a clip of `clips[i]`, 1 s reloads). The profile owns them all:
// the pistol unlimited, every other weapon with 30 stored bullets. The level was tried before, so
// it starts at once with the HUD shown. `prepare` runs on the profile before the scene loads.
struct HudScene {
    static inline std::vector<int> clips = {10, 6, 10, 10, 10, 10};

    explicit HudScene(
        const std::function<void()>& prepare = [] {}, engine::InputTimeline input = {},
        int level = 5)
        : scene(
              [&] {
                  PlayerProfile::weaponsList.clear();
                  for (int id = 0; id < 6; ++id) {
                      WeaponData weapon;
                      weapon.idWeapon = id;
                      weapon.gunType = static_cast<GunType>(id);
                      UpgradeStep step = PlainStep();
                      step.clipSize = clips[static_cast<size_t>(id)];
                      weapon.UpgradeSteps = {step};
                      PlayerProfile::weaponsList.push_back(weapon);
                  }
                  auto& owned = PlayerProfile::gameData->playerWeapons;
                  owned.resize(6);
                  for (int id = 0; id < 6; ++id) {
                      owned[static_cast<size_t>(id)].itemId = id;
                      owned[static_cast<size_t>(id)].bulletsCount = id == 0 ? -100 : 30;
                  }
                  PlayerProfile::LevelPass(level - 1);
                  PlayerProfile::LevelNumberOfAttempts(level, 1);
                  prepare();
              },
              level, std::move(input)) {}

    UI_UI& hud() { return *scene.menu().uiControl; }
    static void Equip(int slot, int weapon, bool open = true) {
        auto& record = PlayerProfile::gameData->weaponSlots[static_cast<size_t>(slot)];
        record.itemIdSlot = weapon;
        record.enableSlot = open;
    }
    static PlayerWeapon& Saved(int weapon) {
        return PlayerProfile::gameData->playerWeapons[static_cast<size_t>(weapon)];
    }
    // The weapon slot of that number, or none once removed.
    static SlotBattleWeaponNew* Slot(int slotId) {
        for (SlotBattleWeaponNew* slot : engine::FindObjectsOfType<SlotBattleWeaponNew>(true))
            if (slot->slotId == slotId) return slot;
        return nullptr;
    }
    static std::string SlotPath(int slotId) {
        return "/CanvasMenuManager$$/SafeArea/UI/WeaponSlots/WeaponSlot" + std::to_string(slotId) +
               "/Item";
    }

    BattleScene scene;
};

}  // namespace lastwall::testing
