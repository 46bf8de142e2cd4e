#pragma once

#include <vector>

#include "core/tables/item_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace lastwall {

class PlayerController;
class UnitModel;

// The hero switch: keeps exactly one hero model of "CharacterHolder" active, the one whose gun
// type is the weapon of the selected weapon slot. It follows the battle's weapon slots, picks the
// first slot with bullets at the start of a level and after a weapon runs dry, carries the hero's
// place from the old model to the new one and tells the slots which slot is selected. The room
// scene picks by gun type.
class CharacterManagerBySlot : public engine::Component {
public:
    static inline engine::Handle<CharacterManagerBySlot> Instance;
    std::vector<PlayerController*> Players;
    UnitModel* model = nullptr;
    engine::Handle<PlayerController> currentPlayer;
    engine::Handle<PlayerController> nextPlayer;

    static inline int OnSelectSlotDisable_firstSlotWithWeapon = -100;
    static inline TYPE_ITEM OnSelectSlotDisable_TYPE_ITEM = TYPE_ITEM::NONE;
    // The newly selected weapon slot and WEAPON: the battle slots re-mark themselves.
    static inline engine::Event<int, TYPE_ITEM> OnSelectSlotDisable;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void PickPlayer(int idWeapon, bool setChoiceSound);
    // The pick without the home scene's energy rule.
    void ShowPlayerOfWeapon(int idWeapon, bool setChoiceSound);
    void OnSelectSlot(int itemId, int slotId);
    static void ChoiceNotEmptySlotWithBullet(int currentSlot, bool dontDoPickPlayer);
    static void SetCurrentWeaponRoom(int currentWeaponId, bool setChoiceSound);
    void PickPlayerRoom(int idWeapon, bool setChoiceSound);
};

}  // namespace lastwall
