/*
 * Loads the game's icon pictures into lists by category and makes them reachable through one
 * manager object. Build goes through kFolders, creates a child object per row, fills it with the
 * numbered pictures of that folder and stores it in the manager's matching field. A new category
 * needs one row in the table and a field to hold it.
 */
#include "content/templates/icons_manager.h"

#include <string>

#include "core/feedback/icons_item.h"
#include "core/feedback/icons_items_manager.h"
#include "engine/engine.h"
#include "engine/render/sprites.h"

namespace lastwall::content {
namespace {

using Manager = IconsItemsManager;

struct IconFolder {
    const char* folder;
    const char* stem;
    // A pointer to a member of the manager, which lets one loop fill a different field for each
    // row.
    engine::Handle<engine::GameObject> Manager::*holder;
};

constexpr IconFolder kFolders[] = {
    {"Weapons", "weapon", &Manager::iconsWeaponGO},
    {"Boosters", "booster", &Manager::iconsBoosterGO},
    {"Defenders", "defender", &Manager::iconsDefenderGO},
    {"Currency", "currency", &Manager::iconsCurrencyGO},
    {"RoomTraps", "trap", &Manager::iconsRoomTrapGO},
    {"RoomAddHealth", "addHealth", &Manager::iconsRoomAddHealthGO},
    {"RoomMultiplyHealth", "multiply", &Manager::iconsRoomMultiplyHealthParamGO},
    {"RoomKeys", "key", &Manager::iconsRoomKeyGO},
    {"RoomDoors", "door", &Manager::iconsRoomDoorGO},
    {"RoomChests", "chest", &Manager::iconsRoomChestGO},
};

// Pictures <stem>0, <stem>1... up to the first missing number.
Manager::SpriteList LoadIcons(const IconFolder& source) {
    const std::string prefix = std::string("Icons/") + source.folder + "/" + source.stem;
    Manager::SpriteList sprites;
    // An icon's index in the list is its number, so numbering must start at 0 without gaps: with
    // 0, 1 and 3 present, the list ends after 1.
    for (int id = 0; engine::Sprites::Exists(prefix + std::to_string(id)); ++id)
        sprites.push_back(engine::Sprites::LoadOrPlaceholder(prefix + std::to_string(id)));
    // A missing folder is logged but does not stop the build; its holder gets an empty list.
    if (sprites.empty())
        engine::Log::Error("Icons: no pictures ", prefix, "0.png in ", engine::Resources::Root());
    return sprites;
}

void Build(engine::GameObject& root) {
    auto* manager = root.AddComponent<IconsItemsManager>();
    for (const IconFolder& source : kFolders) {
        engine::GameObject* holder = engine::CreateObject(source.folder, root.transform());
        holder->AddComponent<IconsItem>()->sprites = LoadIcons(source);
        manager->*source.holder = holder;
    }
}

}  // namespace

const engine::Template& IconsItemsManagerTemplate() {
    static const engine::Template kTemplate{"IconsItemsManager", Build};
    return kTemplate;
}

}  // namespace lastwall::content
