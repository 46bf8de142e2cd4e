/*
 * Copies sprite lists out of holder objects and serves a picture by item id and kind. Two tables
 * pair each list with its holder, so Take can fill them all the same way. Awake keeps the first
 * instance across scene loads and fills the main lists once; CheckLoadRoomIcons follows the active
 * scene, so it has to run again after a scene change for the room lists to be right.
 * GetIconItemByType finds the list through ListOf, then checks the id against its size.
 */
#include "core/feedback/icons_items_manager.h"

#include "core/feedback/icons_item.h"
#include "core/shell/scenes_names.h"

namespace lastwall {
namespace {

using Manager = IconsItemsManager;

// A list and the holder it is taken from.
struct Source {
    // Pointers to members, so the tables can be constants and apply to whichever manager Take is
    // given.
    Manager::SpriteList Manager::*list;
    engine::Handle<engine::GameObject> Manager::*holder;
    const char* holderName;
};

constexpr Source kMainSources[] = {
    {&Manager::iconsWeaponList, &Manager::iconsWeaponGO, "iconsWeaponGO"},
    {&Manager::iconsBoosterList, &Manager::iconsBoosterGO, "iconsBoosterGO"},
    {&Manager::iconsDefenderList, &Manager::iconsDefenderGO, "iconsDefenderGO"},
    {&Manager::iconsCurrencyList, &Manager::iconsCurrencyGO, "iconsCurrencyGO"},
};

// CheckLoadRoomIcons both fills and empties the lists named here, so a room list left out would be
// neither loaded nor released.
constexpr Source kRoomSources[] = {
    {&Manager::iconsRoomTrapList, &Manager::iconsRoomTrapGO, "iconsRoomTrapGO"},
    {&Manager::iconsRoomAddHealthList, &Manager::iconsRoomAddHealthGO, "iconsRoomAddHealthGO"},
    {&Manager::iconsRoomMultiplyHealthParamList, &Manager::iconsRoomMultiplyHealthParamGO,
     "iconsRoomMultiplyHealthParamGO"},
    {&Manager::iconsRoomKeyList, &Manager::iconsRoomKeyGO, "iconsRoomKeyGO"},
    {&Manager::iconsRoomDoorList, &Manager::iconsRoomDoorGO, "iconsRoomDoorGO"},
    {&Manager::iconsRoomChestList, &Manager::iconsRoomChestGO, "iconsRoomChestGO"},
};

void Take(Manager& manager, const Source& source) {
    // An empty handle and a holder without an IconsItem end the same way: the list is emptied, so
    // later lookups fail the id check instead of returning old pictures.
    const engine::GameObject* holder = (manager.*source.holder).get();
    const IconsItem* icons = holder ? holder->GetComponent<IconsItem>() : nullptr;
    if (!icons) {
        engine::Log::Error("IconsItemsManager: ", source.holderName,
                           " carries no IconsItem; its icons are missing");
        manager.*source.list = {};
        return;
    }
    // Copies the shared pointers, so the pictures outlive the holder object.
    manager.*source.list = icons->sprites;
}

}  // namespace

void IconsItemsManager::Awake() {
    if (Instance) {
        // The return below matters as much as the destruction: without it the duplicate would go
        // on to replace Instance and load its own lists.
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    for (const Source& source : kMainSources) Take(*this, source);
    // Covers a registry that first wakes in the room scene; in any other it just leaves the room
    // lists empty.
    CheckLoadRoomIcons();
}

void IconsItemsManager::CheckLoadRoomIcons() {
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    const std::string_view roomScene = platform::EnumName(SCENES_NAMES::RoomGame);
    const bool inRoom = scene == roomScene;
    engine::Log::Debug("CheckLoadRoomIcons::Scene.name=", scene, " =", inRoom,
                       "= RoomGame.ToString=", roomScene);
    if (inRoom) {
        engine::Log::Debug("CheckLoadRoomIcons::LOAD ROOM ICONS");
        for (const Source& source : kRoomSources) Take(*this, source);
    } else {
        engine::Log::Debug("CheckLoadRoomIcons::CLEAR ROOM ICONS");
        // Drops this registry's references, so a sprite that nobody else holds is freed.
        for (const Source& source : kRoomSources) this->*source.list = {};
    }
}

std::shared_ptr<engine::Sprite> IconsItemsManager::GetIconItemByType(int itemId,
                                                                     TYPE_ITEM typeItem) const {
    const SpriteList* list = ListOf(typeItem);
    // A kind without a list returns quietly; only a bad id is logged as an error.
    if (!list) return nullptr;
    // Room weapons share the weapon pictures and say so.
    const TYPE_ITEM listKind = typeItem == TYPE_ITEM::RoomWeapon ? TYPE_ITEM::WEAPON : typeItem;
    engine::Log::Debug("GetIconItemByType typeItem == TYPE_ITEM.", platform::EnumName(listKind),
                       " currentSlotInfo.itemIdSlot=", itemId);
    // The id is a plain index: a list of 5 takes 0 to 4. The negative test comes before the cast
    // to size_t, which would turn -1 into a huge index.
    if (itemId < 0 || itemId >= static_cast<int>(list->size())) {
        engine::Log::Error("GetIconItemByType: no icon ", itemId, " for ",
                           platform::EnumName(typeItem), " among ", list->size());
        return nullptr;
    }
    return (*list)[static_cast<size_t>(itemId)];
}

// Room lists are returned even while empty, so asking for a room kind outside the room scene
// yields a list of size 0, and GetIconItemByType then reports the id as missing.
const IconsItemsManager::SpriteList* IconsItemsManager::ListOf(TYPE_ITEM typeItem) const {
    switch (typeItem) {
        case TYPE_ITEM::WEAPON:
        case TYPE_ITEM::RoomWeapon:
            return &iconsWeaponList;
        case TYPE_ITEM::BOOSTER:
            return &iconsBoosterList;
        case TYPE_ITEM::DEFENDER:
            return &iconsDefenderList;
        // These three kinds share one list and the kind does not pick the entry, so the caller's
        // id must already be the position, such as 1 for gems.
        case TYPE_ITEM::ENERGY:
        case TYPE_ITEM::CURRENCY_GEM:
        case TYPE_ITEM::CURRENCY_COINS:
            return &iconsCurrencyList;
        case TYPE_ITEM::RoomTrap:
            return &iconsRoomTrapList;
        case TYPE_ITEM::RoomAddHealth:
            return &iconsRoomAddHealthList;
        case TYPE_ITEM::RoomMultiplyHealthParam:
            return &iconsRoomMultiplyHealthParamList;
        case TYPE_ITEM::RoomKey:
            return &iconsRoomKeyList;
        case TYPE_ITEM::RoomDoor:
            return &iconsRoomDoorList;
        case TYPE_ITEM::RoomChest:
            return &iconsRoomChestList;
        default:
            return nullptr;
    }
}

}  // namespace lastwall
