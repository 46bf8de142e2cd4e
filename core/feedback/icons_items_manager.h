#pragma once

#include <memory>
#include <vector>

#include "core/tables/item_types.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace lastwall {

// The one registry of item pictures for the whole run: shop cards, slot buttons, rewards,
// pickups and room objects ask it for an item's icon by id and kind. The room lists hold
// pictures only while the room scene is active.
class IconsItemsManager : public engine::Component {
public:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

    static inline engine::Handle<IconsItemsManager> Instance;

    // Objects carrying an IconsItem holder each (the room weapons take the weapon pictures, so
    // they have no list of their own).
    engine::Handle<engine::GameObject> iconsWeaponGO;
    engine::Handle<engine::GameObject> iconsBoosterGO;
    engine::Handle<engine::GameObject> iconsDefenderGO;
    engine::Handle<engine::GameObject> iconsCurrencyGO;
    engine::Handle<engine::GameObject> iconsRoomTrapGO;
    engine::Handle<engine::GameObject> iconsRoomAddHealthGO;
    engine::Handle<engine::GameObject> iconsRoomMultiplyHealthParamGO;
    engine::Handle<engine::GameObject> iconsRoomKeyGO;
    engine::Handle<engine::GameObject> iconsRoomDoorGO;
    engine::Handle<engine::GameObject> iconsRoomChestGO;

    // Indexed by weapon, booster or defender id; currencies by position (coins 0, gems 1,
    // energy 2); room objects by their kind number.
    SpriteList iconsWeaponList;
    SpriteList iconsBoosterList;
    SpriteList iconsDefenderList;
    SpriteList iconsCurrencyList;
    SpriteList iconsRoomTrapList;
    SpriteList iconsRoomAddHealthList;
    SpriteList iconsRoomMultiplyHealthParamList;
    SpriteList iconsRoomKeyList;
    SpriteList iconsRoomDoorList;
    SpriteList iconsRoomChestList;

    // A later registry destroys its own object; the first one stays in use.
    void Awake() override;

    // The picture of an item; none for a kind outside WEAPON..RoomChest or an id the kind's
    // list does not hold (that one with an error line).
    std::shared_ptr<engine::Sprite> GetIconItemByType(int itemId, TYPE_ITEM typeItem) const;
    // Loads the room lists in the room scene and empties them in any other.
    void CheckLoadRoomIcons();

private:
    const SpriteList* ListOf(TYPE_ITEM typeItem) const;
};

}  // namespace lastwall
